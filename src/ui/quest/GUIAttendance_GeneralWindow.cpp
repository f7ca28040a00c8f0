/*
 * Sets up the daily attendance window and chooses its calendar, which GUIAttendance_WindowBase
 * requests on a show and completes with the remaining parameters.
 */
#include "ui/quest/GUIAttendance_GeneralWindow.h"

#include "masterdata/tables/DBC_Reward_Attendance.h"
#include "net/protocol/records/QuestMessages.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"

void GUIAttendance_GeneralWindow::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_bModal = true;
  m_bAutoSelection = false;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
}

void GUIAttendance_GeneralWindow::onClose() {
  GUIAttendance_WindowBase::onClose();
  GCUtil::TopBarOptionSelect();
}

ObjectArray GUIAttendance_GeneralWindow::Calendar(const NDAttend& info, int32_t& type) const {
  // This number selects the rows and later, through SetTile, the title: 2 when VipAttend is set,
  // otherwise 1.
  type = info.VipAttend ? 2 : 1;
  return {RowsOf<DBC_Reward_Attendance>(type)};
}
