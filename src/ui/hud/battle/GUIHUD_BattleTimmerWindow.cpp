/*
 * Opens a count-down window, setting the timer child to its length before the base show; without
 * that child the window still opens.
 */
#include "ui/hud/battle/GUIHUD_BattleTimmerWindow.h"

#include "startup/GPathUtil.h"
#include "ui/hud/GUIHUD_Timmer.h"

void GUIHUD_BattleTimmerWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIHUD_BattleTimmerWindow::Begin(float seconds) {
  if (GUIHUD_Timmer* timer = GetChildWnd<GUIHUD_Timmer>()) timer->SetCountDown(seconds);
  GUIWindow::onShow({});
}
