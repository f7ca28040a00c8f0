/*
 * Sets up the event window and hands its rows to the show logic of GUIAttendance_WindowBase.
 */
#include "ui/quest/GUIAttendance_SpecialWindow.h"

#include "masterdata/tables/DBC_Reward_AttendanceEvent.h"
#include "startup/GPathUtil.h"

void GUIAttendance_SpecialWindow::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
}

ObjectArray GUIAttendance_SpecialWindow::Calendar(const NDAttend&, int32_t& type) const {
  // The same type for every player: the record is not consulted here.
  type = 3;
  return {RowsOf<DBC_Reward_AttendanceEvent>(type)};
}
