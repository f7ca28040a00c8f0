#pragma once
// A tab strip: one slot per data item (as many as it has slots), the selected
// one highlighted, clicks reported to the window with the slot index. The
// strip shares the caller's list (End empties it). A strip without slots
// selects nothing and reports nothing.

#include <boost/describe/class.hpp>

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/Component.h"
#include "ui/widgets/tabs/GUIMenuTap_Base.h"

class GUIMenuTap_Manager : public engine::Behaviour {
 public:
  using OnClick = std::function<void(int)>;

  std::vector<engine::Ref<GUIMenuTap_Base>> m_UISlots;
  BOOST_DESCRIBE_CLASS(GUIMenuTap_Manager, (), (m_UISlots), (), ())

  std::shared_ptr<ObjectArray> m_BaseDatas;
  ObjectArray m_ShowData;
  OnClick m_OnClick;
  int m_Amount = 3;

  int CurIndex() const { return m_CurIndex; }
  void SetCurIndex(int index) { m_CurIndex = index; }

  virtual void Initialize(OnClick onclick, std::shared_ptr<ObjectArray> datas, int index);
  virtual void Reset();
  virtual void PreUpdate();
  // Slot clicks arrive here with the slot's index.
  virtual void UpdateData(int clickIdx) { UpdateT(clickIdx); }
  virtual void ChangeNewType(int /*index*/, const std::any& /*type*/) {}
  virtual void End();

  // Selects slot `clickIdx` modulo the slot count, gives every used slot its
  // item and tells the window.
  void UpdateT(int clickIdx);
  std::any GetData(int index) const;

 protected:
  int SlotCount() const { return static_cast<int>(m_UISlots.size()); }
  int ItemCount() const { return m_BaseDatas ? static_cast<int>(m_BaseDatas->size()) : 0; }
  // Slots below m_Amount active, the others inactive.
  void ShowUsedSlots();
  std::any ShownData(int i) const {
    return i >= 0 && static_cast<size_t>(i) < m_ShowData.size() ? m_ShowData[static_cast<size_t>(i)] : std::any();
  }
  GUIMenuTap_Base* Slot(int i) const { return m_UISlots[static_cast<size_t>(i)].Get(); }

 private:
  int m_CurIndex = 0;
};
