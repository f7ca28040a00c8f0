/*
 * Fills, marks and empties one pooled day slot. GUIAttendance_BaseFrame calls UpdateData after
 * taking it from the pool, DirectingClear on the tap for today's reward, and Clear before giving
 * it back. Whether the day is received is kept only in the active flag of the mark object.
 */
#include "ui/quest/GUIAttendance_CommonSlot.h"

#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "ui/cards/GUIEffectFront.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"

void GUIAttendance_CommonSlot::UpdateData(int32_t order, const std::string& script, const std::string& icon,
                                          bool received) {
  m_Day = order;
  if (GUIKavraFont* label = m_Order.Get())
    label->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Attendance_Date, order));
  if (GUIKavraFont* label = m_TitleScript.Get()) label->SetText(script);
  if (engine::TextureWidget* tex = m_Icon.Get()) GUITextureUtil::SetItemIcon(tex, icon, 0);
  if (engine::GameObject* mark = m_Cleared.Get()) mark->SetActive(received);
}

void GUIAttendance_CommonSlot::DirectingClear(engine::Grid* grid) {
  // Adds up local positions of slot, grid and anchor: a slot at x 100 in a grid at x -300 with an
  // anchor at x 10 plays at x -190. Parents above the grid, scale and rotation do not enter the
  // sum.
  engine::Vector3 at = transform()->localPosition();
  if (grid) at = at + grid->transform()->localPosition();
  if (engine::GameObject* dummy = m_FxDummy.Get()) at = at + dummy->transform()->localPosition();
  // The position is captured by value, so the callback does not refer to this call's locals.
  if (GUIMgr::IsSafe())
    GUIMgr::Get()->OpenUI<GUIWindowGUIEffectTopMost>([at](GUIWindowGUIEffectTopMost& w) {
      w.Begin(GFrontEffect{static_cast<int32_t>(GUIEffectFront::_FxType::Attendance), 0, at});
    });
  if (engine::GameObject* mark = m_Cleared.Get()) mark->SetActive(true);
}

void GUIAttendance_CommonSlot::Clear() {
  m_Day = 0;
  if (engine::TextureWidget* tex = m_Icon.Get()) GUITextureUtil::FreeIcon(tex);
  if (engine::GameObject* mark = m_Cleared.Get()) mark->SetActive(false);
}

// Without a mark object the answer is false, whatever the day.
bool GUIAttendance_CommonSlot::IsReceived() const {
  const engine::GameObject* mark = m_Cleared.Get();
  return mark && mark->activeSelf();
}
