#include "ui/stage/GUIWindowPvpEntrance.h"

#include "startup/GPathUtil.h"

void GUIWindowPvpEntrance::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}
