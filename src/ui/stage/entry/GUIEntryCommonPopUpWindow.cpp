/*
 * Hosts the party entry panel, looked up on first need and then cached, and lets the leader's back
 * key cancel the entry.
 */
#include "ui/stage/entry/GUIEntryCommonPopUpWindow.h"

#include "stage/entry/GEntryCommonStageMgr.h"
#include "startup/GPathUtil.h"
#include "ui/stage/selectlevel/GUISelectLvPopup.h"

void GUIEntryCommonPopUpWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bCoverLowerWindows = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIEntryCommonPopUpWindow::onInitialize() {
  GUIWindow::onInitialize();
  Entry();
}

GUISelectLvPopup* GUIEntryCommonPopUpWindow::Entry() {
  if (!m_Entry.Get()) m_Entry.Reset(GetChildWnd<GUISelectLvPopup>());
  return m_Entry.Get();
}

bool GUIEntryCommonPopUpWindow::onBack() {
  GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get();
  if (entry && entry->AmILeader()) {
    entry->Send_Cancel();
    CloseWindow(false);
  }
  // True also when nothing was closed, which is the case for a member or without an entry manager.
  return true;
}
