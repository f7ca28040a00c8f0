/*
 * Opens the common battle HUD on the bottom layer and adjusts it through GHUDMgr commands, undoing
 * the option-button change on close.
 */
#include "ui/hud/GUIHUD_BattleTutorialWindow.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIWindowBFOption.h"

void GUIHUD_BattleTutorialWindow::onCreate() {
  m_eZLayer = eZLayer::eBottom;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kHudTemplate)};
  GUIWindow::onCreate();
}

void GUIHUD_BattleTutorialWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GHUDMgr::Get()->Command(GUIHUD_Command::AutoSpell_Hide);
  GHUDMgr::Get()->Command(GUIHUD_Command::VisibleOptionBtn, false);
}

void GUIHUD_BattleTutorialWindow::onClose() {
  GUIWindow::onClose();
  // The manager is tested first, so that a close without one still completes.
  if (GHUDMgr::IsSafe()) GHUDMgr::Get()->Command(GUIHUD_Command::VisibleOptionBtn, true);
}

bool GUIHUD_BattleTutorialWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowBFOption>();
  return true;
}
