/*
 * Runs one calendar from show to close. onShow unpacks its parameters and calls the virtual hooks
 * that set the title, the day count and the slots; subclasses create the slots through AddSlot,
 * which collects them in m_Slots for On_Click and Clear. m_NotRecived and m_FxEnd together decide
 * whether a tap plays the effect, is ignored or closes the window.
 */
#include "ui/quest/GUIAttendance_BaseFrame.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIParam.h"
#include "ui/quest/GUIAttendance_CommonSlot.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"

void GUIAttendance_BaseFrame::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (Param.size() != 4) {
    GLog::LogWarning("Must have 4 Params");
    return;
  }
  // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
  // parameter ends in the warning below before any field has changed.
  const bool* notReceived = std::any_cast<bool>(&Param[2]);
  const bool* popUp = std::any_cast<bool>(&Param[3]);
  int64_t type = 0;
  if (!notReceived || !popUp || !GUIParam::ToInt64(Param[1], type)) {
    GLog::LogWarning("Must have 4 Params");
    return;
  }
  m_NotRecived = *notReceived;
  SetTile(static_cast<int32_t>(type));
  m_List = Param[0];
  m_IsPopUp = *popUp;
  // Must come before InitData: AddSlot marks each slot through IsReceived, which compares with
  // m_ClearIndex and m_NotRecived.
  UpdateClear();
  InitData(m_List);
  if (GUIKavraFont* context = m_Context.Get())
    context->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Attendance_Notice, m_ClearIndex));
  if (engine::Grid* grid = m_SmallGrid.Get()) grid->Reposition();
  if (engine::Grid* grid = m_BigGrid.Get()) grid->Reposition();
}

void GUIAttendance_BaseFrame::onClose() {
  GUIWndBase::onClose();
  Clear();
}

void GUIAttendance_BaseFrame::Clear() {
  StopFx();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIWindowGUIEffectTopMost>(false);
  for (const auto& ref : m_Slots) {
    GUIAttendance_CommonSlot* slot = ref.Get();
    if (!slot) continue;
    // Emptied before it is freed, so the pooled object goes back without its icon or mark.
    slot->Clear();
    if (GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(slot->gameObject());
  }
  m_Slots.clear();
}

GUIAttendance_CommonSlot* GUIAttendance_BaseFrame::AddSlot(const std::string& prefab, engine::Grid* grid,
                                                           const char* failure, int32_t order,
                                                           const std::string& script, const std::string& icon) {
  engine::GameObject* go =
      GUIMgr::IsSafe() ? GUIMgr::Get()->AllocRecycleUI(prefab, grid ? grid->gameObject() : nullptr) : nullptr;
  GUIAttendance_CommonSlot* slot = go ? go->GetComponent<GUIAttendance_CommonSlot>() : nullptr;
  if (!slot) {
    GLog::LogWarning(failure);
    // The object was allocated but carries no slot component, so it is returned to the pool
    // instead of being lost.
    if (go && GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(go);
    return nullptr;
  }
  slot->UpdateData(order, script, icon, IsReceived(order));
  m_Slots.emplace_back(slot);
  return slot;
}

// With m_ClearIndex 3, days 1 and 2 count as received and day 4 does not; day 3 counts only when
// m_NotRecived is false.
bool GUIAttendance_BaseFrame::IsReceived(int32_t order) const {
  const int32_t offset = m_ClearIndex - order;
  return offset > 0 || (offset == 0 && !m_NotRecived);
}

// Must name the grid the slot was added to, because DirectingClear adds that grid's position: day
// 14 gives the big grid, day 15 the small one.
engine::Grid* GUIAttendance_BaseFrame::GridOfDay(int32_t order) const {
  return order % 7 == 0 ? m_BigGrid.Get() : m_SmallGrid.Get();
}

// A tap during the effect finds both flags false and does nothing. When no slot shows the day, the
// first tap falls through to the last check and closes the window if no effect is running.
void GUIAttendance_BaseFrame::On_Click() {
  if (m_NotRecived) {
    m_NotRecived = false;
    // Today's slot by its day: a day left out of the calendar moves nothing.
    GUIAttendance_CommonSlot* today = nullptr;
    for (const auto& ref : m_Slots)
      if (GUIAttendance_CommonSlot* slot = ref.Get(); slot && slot->m_Day == m_ClearIndex) today = slot;
    if (today) {
      today->DirectingClear(GridOfDay(m_ClearIndex));
      // StopFx sets m_FxEnd to true, so it has to run before the flag is lowered for the new
      // effect.
      StopFx();
      m_FxEnd = false;
      m_FxCoroutine = StartCoroutine(FxWait());
      return;
    }
    GLog::LogWarning("Attendance: no slot shows day {0}", m_ClearIndex);
  }
  if (m_FxEnd) CloseWindow(false);
}

engine::Routine GUIAttendance_BaseFrame::FxWait() {
  co_await engine::WaitForSeconds{m_FxTIme};
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIWindowGUIEffectTopMost>(false);
  m_FxEnd = true;
}

// Raises m_FxEnd itself, since a stopped FxWait never reaches the line that does.
void GUIAttendance_BaseFrame::StopFx() {
  if (m_FxCoroutine) StopCoroutine(m_FxCoroutine);
  m_FxCoroutine = {};
  m_FxEnd = true;
}
