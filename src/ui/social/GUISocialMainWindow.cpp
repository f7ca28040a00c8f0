/*
 * Switches the social window between its three tabs. MenuSwap opens the party and duel windows by
 * type through the base and the friends window by name through ShowFriends, then updates the
 * menu's buttons.
 */
#include "ui/social/GUISocialMainWindow.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/social/GUISocialPartyWindow.h"

void GUISocialMainWindow::onCreate() {
  m_bModal = true;
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Social_Menu"));
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Party);
  GUIMenuWindow::onCreate();
}

void GUISocialMainWindow::onInitialize() {
  if (!m_Menu) m_Menu.Reset(GetChildWnd<GUIPartySocial_Menu>());
  GUIMenuWindow::onInitialize();
}

void GUISocialMainWindow::onShow(const ObjectArray& Param) {
  GUIMenuWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

bool GUISocialMainWindow::onBack() {
  // The base handles the key first; the menu's flag is cleared whatever it returns.
  const bool result = GUIMenuWindow::onBack();
  if (GUIPartySocial_Menu* menu = m_Menu.Get()) menu->SetRecoveryTap(false);
  return result;
}

void GUISocialMainWindow::ShowFriends() {
  GUIMgr* ui = GUIMgr::Get();
  if (GUIWindowBase* cur = m_CurWindow.Get()) {
    // The old tab is unhooked and closed by hand here, since the friends window does not go
    // through the typed MenuSwap.
    RemoveSubWindow(cur);
    if (ui) ui->CloseUI(cur, false);
  }
  // Emptied even when there is no manager, so the field does not go on naming a tab already
  // removed.
  m_CurWindow.Reset(nullptr);
  if (!ui) return;
  if (GUIWindowBase* wnd = ui->ShowUIByName(kFriendsWindow, ObjectArray{false})) {
    m_CurWindow.Reset(wnd);
    AddSubWindow(wnd);
  }
}

void GUISocialMainWindow::MenuSwap(eIndex clickIdx) {
  GUIMenuWindow::MenuSwap(clickIdx);
  switch (clickIdx) {
    case eIndex::First: GUIMenuWindow::MenuSwap<GUISocialPartyWindow>(false); break;
    case eIndex::Second: ShowFriends(); break;
    case eIndex::Third: GUIMenuWindow::MenuSwap<GUIWindowSocialDuel>(false); break;
    default: break;
  }
  if (GUIPartySocial_Menu* menu = m_Menu.Get()) menu->LateBtnUpdate(clickIdx);
}
