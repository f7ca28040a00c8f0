/*
 * Hosts the mail content as a GUIWindow and forwards replies and button refreshes to the
 * GUIMailWindow found among its children. A forwarded call does nothing while that child cannot be
 * found.
 */
#include "ui/social/mail/GUIWindowMailWindow.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/social/mail/GUIMailWindow.h"

void GUIWindowMailWindow::onCreate() {
  m_bCoverLowerWindows = true;
  m_bModal = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Mail);
}

GUIMailWindow* GUIWindowMailWindow::Mail() {
  // A failed lookup leaves the reference empty, so the next call searches again.
  if (!mail) mail.Reset(GetChildWnd<GUIMailWindow>());
  return mail.Get();
}

void GUIWindowMailWindow::onShow(const ObjectArray& param) {
  GUIWindow::onShow(param);
  GCUtil::TopBarCtrl(this);
}

bool GUIWindowMailWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}

void GUIWindowMailWindow::OnReply(const std::string& name) {
  if (GUIMailWindow* m = Mail()) m->OnReply(name);
}

// Showing comes first, so the reply name goes to content whose window has already been shown.
void GUIWindowMailWindow::Begin(const std::string& replyTo) {
  onShow({});
  OnReply(replyTo);
}

void GUIWindowMailWindow::RefreshButton() {
  if (GUIMailWindow* m = Mail()) m->RefreshButton();
}
