/*
 * Sets the window's modality, layer and template path before the base creation runs.
 */
#include "ui/lobby/GAutoBattleJoinWindow.h"

#include "startup/GPathUtil.h"

void GAutoBattleJoinWindow::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}
