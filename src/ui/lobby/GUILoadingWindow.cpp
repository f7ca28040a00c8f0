/*
 * Sets up a window as modal and topmost with one prefab path before GUIWindow::onCreate runs.
 */
#include "ui/lobby/GUILoadingWindow.h"

#include "startup/GPathUtil.h"
#include "ui/lobby/GUILoadingBase.h"

void GUILoadingWindow::MakeShell(const std::string& templateName) {
  m_bModal = true;
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(templateName)};
  GUIWindow::onCreate();
}
