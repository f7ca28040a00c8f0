#pragma once
// The base of the option-text kinds the item popups list below their base
// information: a kind takes the item (or a table row to compare), is told
// where its rows go, takes its rows from the window-template pool, places them
// one below the other from m_PosY down, and reports whether it made any. The
// rows it took go back with FreeObject.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GItem;
class DBC_Item;
namespace engine {
class Transform;
class Widget;
}  // namespace engine

class GUIOptionTextBase {
 public:
  virtual ~GUIOptionTextBase() = default;

  // False with a warning until an item or a row was given; else whether the
  // last run made a row.
  virtual bool IsVisible();
  // An owned item, its rows under `parent`.
  virtual void SetOption(const std::shared_ptr<GItem>& item, engine::Transform* parent);
  // A bare table row (the owned item is kept).
  virtual void SetOption(const DBC_Item* item, engine::Transform* parent);
  // Table row `newItem` shown against the owned `mainItem`.
  virtual void SetOption(const std::shared_ptr<GItem>& mainItem, const DBC_Item* newItem, engine::Transform* parent);

  // The rows taken back to the pool.
  void FreeObject();
  static bool HasValue(int value) { return value != 0; }
  static bool HasValue(float value) { return value != 0.0f; }
  float GetPosY() const { return m_PosY; }
  void SetPosY(float y) { m_PosY = y; }
  // Places the row by its measuring widget and moves m_PosY below it.
  void SetOptionPosition(engine::GameObject* row, const engine::Widget* widget);
  static float CurTextPositionFromStartPosition(const engine::Widget* widget);
  static float NextStartPosition(const engine::Widget* widget);
  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return m_sampleObj; }

 protected:
  // The kind's rows, once the inputs are set; `rowOnly` for a bare table row.
  virtual void MakeRows(bool /*rowOnly*/) {}
  // A row of the template under the parent, recorded; its component T, or
  // none (the row goes back) when the template has none.
  template <class T>
  T* TakeRow(const char* templateName);
  engine::GameObject* TakeRowObject(const char* templateName);

  std::shared_ptr<GItem> m_curItem;
  const DBC_Item* m_curItemDBC = nullptr;
  engine::Ref<engine::Transform> m_parent;
  bool m_isVisible = false;
  std::vector<engine::Ref<engine::GameObject>> m_sampleObj;
  float m_PosY = 0;
};

template <class T>
T* GUIOptionTextBase::TakeRow(const char* templateName) {
  engine::GameObject* row = TakeRowObject(templateName);
  return row ? row->GetComponentInChildren<T>(true) : nullptr;
}
