#include "ui/stage/title/GUIWindowStageName_Line3.h"

#include "startup/GPathUtil.h"

void GUIWindowStageName_Line3::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}
