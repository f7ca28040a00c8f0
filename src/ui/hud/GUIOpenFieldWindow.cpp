#include "ui/hud/GUIOpenFieldWindow.h"

#include "startup/GPathUtil.h"

void GUIOpenFieldWindow::onCreate() {
  m_eZLayer = eZLayer::eBottom;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}
