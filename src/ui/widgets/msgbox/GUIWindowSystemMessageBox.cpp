/*
 * Opens the message template as a window and passes each text to its part, dropping the text when
 * no part is found.
 */
#include "ui/widgets/msgbox/GUIWindowSystemMessageBox.h"

#include "startup/GPathUtil.h"
#include "ui/widgets/msgbox/GUISystemMessageBox.h"

void GUIWindowSystemMessageBox::onCreate() {
  // Set before the base onCreate, which runs with these values in place.
  m_bModal = false;
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Popup_SimpleMessage"));
  GUIWindow::onCreate();
}

void GUIWindowSystemMessageBox::onInitialize() {
  m_SMB.Reset(GetChildWnd<GUISystemMessageBox>());
  GUIWindow::onInitialize();
}

void GUIWindowSystemMessageBox::ShowMsg(const std::string& msg, int showTime) {
  if (!m_SMB) m_SMB.Reset(GetChildWnd<GUISystemMessageBox>());
  if (GUISystemMessageBox* part = m_SMB.Get()) part->ShowMsg(msg, showTime);
}
