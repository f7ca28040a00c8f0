/*
 * Opens the duel entrance on the top layer; Begin shows the window first, then starts the child
 * part with the opponent's data.
 */
#include "ui/stage/GUIWindowPvpEntrance.h"

#include "startup/GPathUtil.h"
#include "ui/social/GUIPvpEntrance.h"

void GUIWindowPvpEntrance::Begin(const NDPvpUserInfo& targetData) {
  onShow({});
  if (GUIPvpEntrance* entrance = GetChildWnd<GUIPvpEntrance>()) entrance->Begin(targetData);
}

void GUIWindowPvpEntrance::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}
