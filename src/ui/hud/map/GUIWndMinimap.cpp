/*
 * Names the minimap prefab and its layer before the base window is created.
 */
#include "ui/hud/map/GUIWndMinimap.h"

#include "startup/GPathUtil.h"
#include "ui/framework/PrefabName.h"

void GUIWndMinimap::onCreate() {
  m_eZLayer = eZLayer::eBottom;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(ToString(PrefabName::Minimap))};
  GUIWindow::onCreate();
}
