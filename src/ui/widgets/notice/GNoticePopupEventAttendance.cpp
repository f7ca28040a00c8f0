#include "ui/widgets/notice/GNoticePopupEventAttendance.h"

#include "core/GSeams.h"
#include "player/badges/GNewMarkMgr.h"

namespace {
constexpr const char* kWindow = "GUIAttendance_SpecialWindow";
}  // namespace

void GNoticePopupEventAttendance::Begin() {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::EventAttendance);
  GSeams::Windows().ShowWindow(kWindow, {true});
}

void GNoticePopupEventAttendance::OnEnable() { GSeams::Windows().ShowWindow(kWindow, {true}); }

void GNoticePopupEventAttendance::OnDisable() { GSeams::Windows().CloseWindow(kWindow); }
