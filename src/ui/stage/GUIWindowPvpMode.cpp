/*
 * Hosts the duel request part on the middle layer; Begin hands the opponent to the part before
 * onShow, so the part already has its enemy when the window is shown.
 */
#include "ui/stage/GUIWindowPvpMode.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/social/GUIPvpMode.h"
#include "ui/widgets/GCUtil.h"

void GUIWindowPvpMode::Begin(const NDPlayerDetail& enemy) {
  if (GUIPvpMode* part = GetChildWnd<GUIPvpMode>()) part->SetNextEnemy(enemy);
  onShow({});
}

void GUIWindowPvpMode::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_bCoverLowerWindows = true;
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_PVP);
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

void GUIWindowPvpMode::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

bool GUIWindowPvpMode::onBack() {
  // The base result is kept for the caller; the window closes whichever value it is.
  const bool handled = GUIWindow::onBack();
  CloseWindow(false);
  return handled;
}
