/*
 * Prepares the notice's layer and prefab before the base onCreate, and passes the back key to the
 * content's OnExit; without that content the key is still consumed.
 */
#include "ui/stage/arena/GUIWindowArenaSeasonStart.h"

#include "startup/GPathUtil.h"
#include "ui/stage/arena/GUIArenaSeasonStart.h"

void GUIWindowArenaSeasonStart::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

bool GUIWindowArenaSeasonStart::onBack() {
  if (GUIArenaSeasonStart* content = GetChildWnd<GUIArenaSeasonStart>()) content->OnExit();
  return true;
}
