/*
 * Sets the withdrawal window's flags, layer and template before the base class creates it, and
 * closes the window on the back key.
 */
#include "ui/lobby/GUILeaveMemberWindow.h"

#include "startup/GPathUtil.h"
#include "ui/lobby/GUILeaveMember.h"

void GUILeaveMemberWindow::onCreate() {
  m_bAutoSelection = false;
  m_bModal = true;
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}

bool GUILeaveMemberWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(true);
  return true;
}

GUILeaveMember* GUILeaveMemberWindow::GetUi() const { return GetChildWnd<GUILeaveMember>(); }
