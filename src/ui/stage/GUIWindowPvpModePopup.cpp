/*
 * Opens the duel request popup on the top layer and starts its child part with the proposal once
 * the window has been shown.
 */
#include "ui/stage/GUIWindowPvpModePopup.h"

#include "net/protocol/records/GuildMessages.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/GUIPvpModePopup.h"

void GUIWindowPvpModePopup::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

bool GUIWindowPvpModePopup::onBack() {
  const bool handled = GUIWindow::onBack();
  CloseWindow(false);
  return handled;
}

GUIWindowPvpModePopup* GUIWindowPvpModePopup::ShowProposal(const NDPvp& proposal) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return nullptr;
  // The proposal is captured by value, so the callback does not depend on the caller's reference.
  return ui->OpenUI<GUIWindowPvpModePopup>([proposal](GUIWindowPvpModePopup& wnd) {
    wnd.onShow({});
    if (GUIPvpModePopup* popup = wnd.GetChildWnd<GUIPvpModePopup>()) popup->Begin(proposal);
  });
}
