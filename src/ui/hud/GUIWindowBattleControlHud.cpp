#include "ui/hud/GUIWindowBattleControlHud.h"

#include "startup/GPathUtil.h"

void GUIWindowBattleControlHud::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = false;
  m_bCoverLowerWindows = false;
  m_bDontWaitInitialize = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}
