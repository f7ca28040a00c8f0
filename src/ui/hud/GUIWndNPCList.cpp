/*
 * Sets up the NPC list window and renames it on each show, before GCUtil::TopBarCtrl receives it.
 */
#include "ui/hud/GUIWndNPCList.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"

void GUIWndNPCList::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bCoverLowerWindows = true;
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_NPCSearch);
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWndNPCList::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  // Replaces the NPC-search name from onCreate, so that name lasts only until the first show.
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Challenge);
  GCUtil::TopBarCtrl(this);
}

bool GUIWndNPCList::onBack() {
  CloseWindow(false);
  return true;
}
