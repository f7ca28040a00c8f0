#include "ui/stage/title/GUIWindowStageName_Line1.h"

#include "startup/GPathUtil.h"

void GUIWindowStageName_Line1::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}
