/*
 * Configures the raid menu's window before the base class creates it, puts it in the top bar on
 * show and closes it on back, whatever the base's onBack returns.
 */
#include "ui/stage/raid/GUIRaidMenuWindow.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"

void GUIRaidMenuWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_bCoverLowerWindows = true;
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Raid);
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

void GUIRaidMenuWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

bool GUIRaidMenuWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
