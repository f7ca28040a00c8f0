/*
 * Puts the special attendance window on screen for the notice queue: Begin sets the event mark and
 * opens it, a pause closes it.
 */
#include "ui/widgets/notice/GNoticePopupEventAttendance.h"

#include "player/badges/GNewMarkMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIAttendance_SpecialWindow.h"

namespace {
// The window as the login notice queue's popup.
void ShowNotice() {
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->OpenUI<GUIAttendance_SpecialWindow>([](GUIAttendance_SpecialWindow& wnd) { wnd.Begin(true); });
}
}  // namespace

void GNoticePopupEventAttendance::Begin() {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::EventAttendance);
  ShowNotice();
}

// A resume opens the window again but leaves the mark as Begin set it.
void GNoticePopupEventAttendance::OnEnable() { ShowNotice(); }

void GNoticePopupEventAttendance::OnDisable() { GUIMgr::CloseIfSafe<GUIAttendance_SpecialWindow>(); }
