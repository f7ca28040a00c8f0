#include "ui/stage/arena/GUIWIndowArenaEntrance.h"

#include "startup/GPathUtil.h"
#include "ui/stage/arena/GUIArenaEntrance.h"

void GUIWIndowArenaEntrance::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

GUIArenaEntrance* GUIWIndowArenaEntrance::Content() const { return GetChildWnd<GUIArenaEntrance>(); }
