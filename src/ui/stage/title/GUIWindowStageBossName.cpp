/*
 * Ties the touch block to the boss banner's window: onShow sets it and onClose lifts it. Begin
 * goes through onShow first, then passes the boss id and duration to the banner.
 */
#include "ui/stage/title/GUIWindowStageBossName.h"

#include "stage/GStageWindows.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/title/GUIStageBossName.h"

void GUIWindowStageBossName::onCreate() {
  m_bModal = false;
  m_eZLayer = eZLayer::eTop;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowStageBossName::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->BlockTouchEvent(true);
}

void GUIWindowStageBossName::Begin(const BossNameArgs& boss) {
  onShow({});
  if (GUIStageBossName* banner = Banner()) banner->Begin(boss.bossId, boss.duration);
}

void GUIWindowStageBossName::onClose() {
  GUIWindow::onClose();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->BlockTouchEvent(false);
}

GUIStageBossName* GUIWindowStageBossName::Banner() {
  // The child is looked up on first use and again whenever the kept reference is empty.
  if (!m_Banner.Get()) m_Banner.Reset(GetChildWnd<GUIStageBossName>());
  return m_Banner.Get();
}
