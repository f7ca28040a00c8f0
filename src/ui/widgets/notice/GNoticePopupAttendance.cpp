/*
 * Puts the general attendance window on screen for the notice queue: Begin sets the new mark and
 * opens it, a pause closes it.
 */
#include "ui/widgets/notice/GNoticePopupAttendance.h"

#include "player/badges/GNewMarkMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIAttendance_GeneralWindow.h"

namespace {
// The window as the login notice queue's popup.
void ShowNotice() {
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->OpenUI<GUIAttendance_GeneralWindow>([](GUIAttendance_GeneralWindow& wnd) { wnd.Begin(true); });
}
}  // namespace

void GNoticePopupAttendance::Begin() {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::Attendance);
  ShowNotice();
}

// Opens the window again without the new mark, which Begin has set.
void GNoticePopupAttendance::OnEnable() { ShowNotice(); }

void GNoticePopupAttendance::OnDisable() { GUIMgr::CloseIfSafe<GUIAttendance_GeneralWindow>(); }
