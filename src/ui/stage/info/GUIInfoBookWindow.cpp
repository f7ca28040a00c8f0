/*
 * Sets up the info book as a menu window with the monster book as its sub window. onCreate fixes
 * the layer, prefab and title, and onInitialize finds the tab bar and attaches the sub window.
 * MenuSwap then brings up the monster book for the first tab and lets the bar update its buttons.
 */
#include "ui/stage/info/GUIInfoBookWindow.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/monsterbook/GInfoMonsterBookWindow.h"
#include "ui/stage/info/GUIInfo_Menu.h"

void GUIInfoBookWindow::onCreate() {
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIMenuWindow::onCreate();
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Book);
}

void GUIInfoBookWindow::onInitialize() {
  GUIMenuWindow::onInitialize();
  m_Menu.Reset(GetChildWnd<GUIInfo_Menu>());
  // The sub window is attached here so that it is in place before MenuSwap asks for it by type.
  if (GUIMgr* ui = GUIMgr::Get())
    if (GInfoMonsterBookWindow* book = ui->LoadUI<GInfoMonsterBookWindow>()) AddSubWindow(book);
}

void GUIInfoBookWindow::onShow(const ObjectArray& Param) {
  GCUtil::TopBarCtrl(this);
  GUIMenuWindow::onShow(Param);
}

bool GUIInfoBookWindow::onBack() {
  const bool result = GUIMenuWindow::onBack();
  if (GUIInfo_Menu* menu = m_Menu.Get()) menu->m_ClickIdx = eIndex::First;
  return result;
}

void GUIInfoBookWindow::MenuSwap(eIndex clickIdx) {
  GUIMenuWindow::MenuSwap(clickIdx);
  if (clickIdx == eIndex::First) GUIMenuWindow::MenuSwap<GInfoMonsterBookWindow>(false);
  if (GUIInfo_Menu* menu = m_Menu.Get()) menu->LateBtnUpdate(clickIdx);
}
