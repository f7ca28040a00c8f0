/*
 * Sets the layer and template path before the base creation runs; onBack always reports false.
 */
#include "ui/widgets/GUIFPS.h"

#include "startup/GPathUtil.h"

void GUIFPS::onCreate() {
  m_bModal = false;
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Com_FPS"));
  GUIWindow::onCreate();
}

bool GUIFPS::onBack() {
  GUIWindow::onBack();
  return false;
}
