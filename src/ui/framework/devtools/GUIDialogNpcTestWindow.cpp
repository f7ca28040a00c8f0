/*
 * Sets the window's flags and its only template path before the base onCreate runs, then looks up
 * the content part among the children if m_Content is still empty.
 */
#include "ui/framework/devtools/GUIDialogNpcTestWindow.h"

#include "startup/GPathUtil.h"
#include "ui/framework/devtools/GUI_DialogNpcTest.h"

void GUIDialogNpcTestWindow::onCreate() {
  m_bCoverLowerWindows = true;
  m_bModal = true;
  m_eZLayer = eZLayer::eTop;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}

void GUIDialogNpcTestWindow::onInitialize() {
  GUIWindow::onInitialize();
  if (!m_Content.Get()) m_Content.Reset(GetChildWnd<GUI_DialogNpcTest>());
}

bool GUIDialogNpcTestWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
