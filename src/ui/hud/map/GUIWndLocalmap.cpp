/*
 * Names the local map prefab and the layer before handing over to the base window's creation.
 */
#include "ui/hud/map/GUIWndLocalmap.h"

#include "startup/GPathUtil.h"
#include "ui/framework/PrefabName.h"

void GUIWndLocalmap::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(ToString(PrefabName::LocalMap))};
  GUIWindow::onCreate();
}

bool GUIWndLocalmap::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return false;
}
