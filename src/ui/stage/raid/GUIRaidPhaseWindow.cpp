#include "ui/stage/raid/GUIRaidPhaseWindow.h"

#include "startup/GPathUtil.h"

void GUIRaidPhaseWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}
