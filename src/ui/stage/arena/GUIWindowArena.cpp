/*
 * Sets up the arena window and loads the entrance window along with it, so that one is already
 * made when a match is entered.
 */
#include "ui/stage/arena/GUIWindowArena.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/arena/GUIWIndowArenaEntrance.h"

void GUIWindowArena::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bCoverLowerWindows = true;
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Arena);
  // The template path is added before the base onCreate runs.
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
  GUIMgr::Get()->LoadUI<GUIWIndowArenaEntrance>();
}

void GUIWindowArena::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

bool GUIWindowArena::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
