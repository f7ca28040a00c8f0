/*
 * Sets the window's options and prefab path before the base onCreate runs, and reports a close
 * through the stored completion once the base close is done.
 */
#include "ui/widgets/account/GUIAccountInfoWindow.h"

#include "startup/GPathUtil.h"

void GUIAccountInfoWindow::onCreate() {
  m_bDontWaitInitialize = true;
  m_bAutoSelection = false;
  m_bModal = true;
  m_eZLayer = eZLayer::eTop;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("OF_Account_Information"));
  GUIWindow::onCreate();
}

void GUIAccountInfoWindow::onClose() {
  GUIWindow::onClose();
  // Empty until SetFinish is called, and calling an empty std::function would throw.
  if (m_Finished) m_Finished();
}

bool GUIAccountInfoWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(true);
  return true;
}
