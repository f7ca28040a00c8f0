/*
 * Sets the window's options and prefab path before the base onCreate runs with them.
 */
#include "ui/hud/GUIWindowBFOption.h"

#include "startup/GPathUtil.h"

void GUIWindowBFOption::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_bModal = true;
  m_bUseBlackPanel = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIBattlePopupWindow::onCreate();
}
