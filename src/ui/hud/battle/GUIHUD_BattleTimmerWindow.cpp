#include "ui/hud/battle/GUIHUD_BattleTimmerWindow.h"

#include "startup/GPathUtil.h"

void GUIHUD_BattleTimmerWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}
