#pragma once
// The page of a mission sequence: its title (the detail's name), the finished
// missions and the current one in a grid, and the preview of the sequence's
// last mission apart, with the page's mission badge.
//
// Contract: slots come from the template pool ("Mission_SlotFixed") and go
// back to it on Clear and when the page closes. Main thread only.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <vector>

#include "player/badges/GNewMarkUI_Mission.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;
class GUIMission_FixedSlot;
namespace engine {
class Grid;
}  // namespace engine

class GUIMission_Page : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<engine::Grid> m_Grid;
  engine::Ref<engine::GameObject> m_LastTrans;
  engine::Ref<GNewMarkUI_Mission> m_Tab;
  BOOST_DESCRIBE_CLASS(GUIMission_Page, (), (m_Title, m_Grid, m_LastTrans, m_Tab), (), ())

  std::vector<engine::Ref<GUIMission_FixedSlot>> m_Slots;
  engine::Ref<GUIMission_FixedSlot> m_LastSlot;

  // The title: the name of the mission detail `detail`.
  void ShowTitle(int32_t detail);
  void onClose() override;

  // The finished missions (each a table row) as cleared slots, and the last
  // mission's preview when `showLast`.
  void UpdateOldSlot(int32_t category, const std::vector<std::any>& rows, const std::any& lastRow, bool showLast);
  // The current mission after the others; the slot before it is marked complete.
  void OpenNewSlot(int32_t category, const ObjectArray& data);
  using GUIWndBase::UpdateData;
  void UpdateData(int32_t index, const std::any& record);
  void Clear();
  void ChangeTabType(GNewMarkUI_Mission::eType kind);

 private:
  GUIMission_FixedSlot* Alloc(engine::GameObject* parent, int32_t category);
  static void Free(GUIMission_FixedSlot* slot);
  void Reposition();
};
