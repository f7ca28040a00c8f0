/*
 * Names the world map prefab and the layer before handing over to the base window's creation.
 */
#include "ui/hud/map/GUIWndWorldMap.h"

#include "startup/GPathUtil.h"
#include "ui/framework/PrefabName.h"

void GUIWndWorldMap::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(ToString(PrefabName::MapWorld))};
  GUIWindow::onCreate();
}

bool GUIWndWorldMap::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return false;
}
