#include "ui/stage/GUIWindowPvpModePopup.h"

#include "startup/GPathUtil.h"

void GUIWindowPvpModePopup::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

bool GUIWindowPvpModePopup::onBack() {
  const bool handled = GUIWindow::onBack();
  CloseWindow(false);
  return handled;
}
