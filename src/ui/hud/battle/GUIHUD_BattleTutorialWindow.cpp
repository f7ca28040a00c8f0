/*
 * Builds a battle HUD window from a joystick template and a HUD template, and hides or restores
 * controls as it opens and closes. The joystick is looked up after the base initialisation and
 * kept for the drag registration, which onShow makes and onClose takes back.
 */
#include "ui/hud/battle/GUIHUD_BattleTutorialWindow.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"
#include "ui/hud/GUIJoyStick.h"
#include "ui/hud/GUIWindowBFOption.h"

void GUIHUD_BattleTutorialWindow::onCreate() {
  m_eZLayer = eZLayer::eBottom;
  GPathUtil* paths = GPathUtil::Get();
  m_listPrefabPath = {paths->BuildUIPath(GUIHUD_BattleCommonWindow::kJoystickTemplate), paths->BuildUIPath(kHudTemplate)};
  GUIWindow::onCreate();
}

void GUIHUD_BattleTutorialWindow::onInitialize() {
  GUIWindow::onInitialize();
  m_JoyStick.Reset(FindComponentInChildrenByName<GUIJoyStick>(GUIHUD_BattleCommonWindow::kJoystickName));
}

void GUIHUD_BattleTutorialWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GHUDMgr::Get()->Command(GUIHUD_Command::AutoSpell_Hide);
  GHUDMgr::Get()->Command(GUIHUD_Command::VisibleOptionBtn, false);
  if (GUIJoyStick* joystick = m_JoyStick.Get()) {
    // Only the stick's object is switched off; the drag registration that follows is still made.
    joystick->gameObject()->SetActive(false);
    GUIHUD_BattleCommonWindow::ListenToDrags(joystick, true);
  }
}

void GUIHUD_BattleTutorialWindow::onClose() {
  GUIWindow::onClose();
  GUIHUD_BattleCommonWindow::ListenToDrags(m_JoyStick.Get(), false);
  // The HUD manager may no longer be available at closing time, hence the check.
  if (GHUDMgr::IsSafe()) GHUDMgr::Get()->Command(GUIHUD_Command::VisibleOptionBtn, true);
}

// The back key opens the option window in place of closing this one, and counts as handled
// whatever the base answers.
bool GUIHUD_BattleTutorialWindow::onBack() {
  GUIWindow::onBack();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowBFOption>();
  return true;
}
