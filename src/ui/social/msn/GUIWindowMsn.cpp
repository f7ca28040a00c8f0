/*
 * Sets the window's layer and template and passes message boxes on to its GUIMsn child.
 */
#include "ui/social/msn/GUIWindowMsn.h"

#include "startup/GPathUtil.h"
#include "ui/social/msn/GUIMsn.h"

void GUIWindowMsn::onCreate() {
  m_bModal = false;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
}

void GUIWindowMsn::onInitialize() {
  GUIWindow::onInitialize();
  Msn();
}

GUIMsn* GUIWindowMsn::Msn() {
  // Looked up once and then kept; a lookup that finds nothing is tried again on the next call.
  if (!m_MsnWnd) m_MsnWnd.Reset(GetChildWnd<GUIMsn>());
  return m_MsnWnd.Get();
}

bool GUIWindowMsn::onBack() {
  CloseWindow(false);
  return false;
}

void GUIWindowMsn::ShowMessageBox(const std::string& text) {
  if (GUIMsn* msn = Msn()) msn->ShowMessageBox(text);
}
