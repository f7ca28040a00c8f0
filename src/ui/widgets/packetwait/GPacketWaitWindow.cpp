/*
 * Sets up the wait window's layer and template and shows it for an op code.
 */
#include "ui/widgets/packetwait/GPacketWaitWindow.h"

#include "startup/GPathUtil.h"
#include "ui/widgets/packetwait/GPacketWaitUi.h"

void GPacketWaitWindow::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Com_NetworkWait"));
  GUIWindow::onCreate();
}

void GPacketWaitWindow::Begin(OperationCode sendOpCode) {
  // The text is set before onShow, so the window comes up with the new name.
  if (GPacketWaitUi* ui = GetChildWnd<GPacketWaitUi>()) ui->SetMsg(ToString(sendOpCode));
  GUIWindow::onShow({});
}
