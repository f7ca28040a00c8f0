#include "ui/hud/battle/GUIHUD_BattleMissionPopUpWindow.h"

#include "startup/GPathUtil.h"

void GUIHUD_BattleMissionPopUpWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}
