/*
 * Queues the template path before the base onCreate runs, and discards the base onBack's result.
 */
#include "ui/cards/hand/GUI3DCardWindow.h"

#include "startup/GPathUtil.h"

void GUI3DCardWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("BF_GUI3DCard"));
  GUIWindow::onCreate();
}

bool GUI3DCardWindow::onBack() {
  GUIWindow::onBack();
  return false;
}
