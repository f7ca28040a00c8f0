/*
 * Sets the window's flags and prefab path before the base popup's onCreate runs.
 */
#include "ui/hud/GUIWindowGiveUp.h"

#include "startup/GPathUtil.h"

void GUIWindowGiveUp::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIBattlePopupWindow::onCreate();
}
