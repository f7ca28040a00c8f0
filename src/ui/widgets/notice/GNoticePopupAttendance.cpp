#include "ui/widgets/notice/GNoticePopupAttendance.h"

#include "core/GSeams.h"
#include "player/badges/GNewMarkMgr.h"

namespace {
constexpr const char* kWindow = "GUIAttendance_GeneralWindow";
}  // namespace

void GNoticePopupAttendance::Begin() {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::Attendance);
  GSeams::Windows().ShowWindow(kWindow, {true});
}

void GNoticePopupAttendance::OnEnable() { GSeams::Windows().ShowWindow(kWindow, {true}); }

void GNoticePopupAttendance::OnDisable() { GSeams::Windows().CloseWindow(kWindow); }
