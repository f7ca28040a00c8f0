#pragma once
// The base of the option-text kinds the item popups list below their base
// information: a kind takes the item (or a table row to compare), is told
// where its rows go, and reports whether it made any. The base keeps the
// inputs and answers the rules every kind shares; the kinds lay out their rows.

#include <memory>

#include "engine/Component.h"

class GItem;
class DBC_Item;
namespace engine {
class Transform;
}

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

  float GetPosY() const { return m_PosY; }
  void SetPosY(float y) { m_PosY = y; }

 protected:
  std::shared_ptr<GItem> m_curItem;
  const DBC_Item* m_curItemDBC = nullptr;
  engine::Ref<engine::Transform> m_parent;
  bool m_isVisible = false;
  float m_PosY = 0;
};
