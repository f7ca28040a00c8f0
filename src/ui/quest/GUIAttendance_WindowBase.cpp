/*
 * Turns a show request into the parameters of the calendar part. Begin takes rows, type and badge
 * from the subclass and passes them to GUIWindow::onShow; m_IsClosed, lowered there and raised by
 * onClose, blocks a repeated show.
 */
#include "ui/quest/GUIAttendance_WindowBase.h"

#include "core/GLog.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"

void GUIAttendance_WindowBase::onInitialize() {
  GUIWindow::onInitialize();
  m_IsClosed = true;
}

void GUIAttendance_WindowBase::onShow(const ObjectArray& param) { Begin(param.size() == 1); }

void GUIAttendance_WindowBase::Begin(bool asNotice) {
  if (!m_IsClosed) return;
  m_IsClosed = false;
  m_AsNotice = asNotice;
  const GUserDataMgr* users = GUserDataMgr::GetIfSafe();
  const NDAttend* info = users ? users->AttendanceInfo.get() : nullptr;
  // The window already counts as open here, so further shows are ignored until onClose runs.
  if (!info) {
    GLog::LogWarning("AttendanceInfo Data is Null");
    return;
  }
  int32_t type = 0;
  ObjectArray calendar = Calendar(*info, type);
  GNewMarkMgr* marks = GNewMarkMgr::IfExists();
  GNewMarkInfo* badge = marks ? marks->GetInfo(Badge()) : nullptr;
  // GUIAttendance_BaseFrame reads these by position, 1 to 3 after the rows. A missing badge gives
  // false, so today's reward then counts as received.
  calendar.insert(calendar.end(), {type, badge && badge->IsNew(), asNotice});
  GUIWindow::onShow(calendar);
}

void GUIAttendance_WindowBase::onClose() {
  GUIWindow::onClose();
  m_IsClosed = true;
}

bool GUIAttendance_WindowBase::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
