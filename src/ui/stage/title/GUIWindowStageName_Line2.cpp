#include "ui/stage/title/GUIWindowStageName_Line2.h"

#include "startup/GPathUtil.h"

void GUIWindowStageName_Line2::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}
