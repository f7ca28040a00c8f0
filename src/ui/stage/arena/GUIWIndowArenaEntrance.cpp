/*
 * Hosts the entrance screen in its own window and passes the caller's completion action on to it.
 */
#include "ui/stage/arena/GUIWIndowArenaEntrance.h"

#include <utility>

#include "startup/GPathUtil.h"
#include "ui/stage/arena/GUIArenaEntrance.h"

void GUIWIndowArenaEntrance::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

GUIArenaEntrance* GUIWIndowArenaEntrance::Content() const { return GetChildWnd<GUIArenaEntrance>(); }

void GUIWIndowArenaEntrance::Begin(std::function<void()> onEntered) {
  // Shows the window before the countdown starts; without content the action is never taken over.
  onShow({});
  if (GUIArenaEntrance* entrance = Content()) entrance->Begin(std::move(onEntered));
}
