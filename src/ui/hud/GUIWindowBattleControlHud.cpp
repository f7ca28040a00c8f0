/*
 * Configures the window before the base onCreate runs, and lets Begin hand the guide its data
 * before showing the window.
 */
#include "ui/hud/GUIWindowBattleControlHud.h"

#include "startup/GPathUtil.h"
#include "ui/hud/GBattleControlHUD.h"

void GUIWindowBattleControlHud::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = false;
  m_bCoverLowerWindows = false;
  m_bDontWaitInitialize = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowBattleControlHud::Begin(Type_BattleControl type, int32_t maxTarget) {
  // If the guide part is not there, the title is skipped but the window is still shown.
  if (GBattleControlHUD* part = GetChildWnd<GBattleControlHUD>()) part->BeginTitle(type, maxTarget, std::string());
  GUIWindow::onShow({});
}
