/*
 * Names the page's prefab and layer before the base creation runs; back runs the base handler,
 * then closes the window.
 */
#include "ui/social/rank/GUIWindowMilitaryRank.h"

#include "startup/GPathUtil.h"
#include "ui/framework/PrefabName.h"

void GUIWindowMilitaryRank::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(ToString(PrefabName::Char_MilitaryRank)));
  GUIWindow::onCreate();
}

bool GUIWindowMilitaryRank::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return false;
}
