/*
 * Sets up an image window that covers the windows below it, runs a stored action after the base
 * close, and lets a button part close its owner.
 */
#include "ui/tutorial/TutorialTempWindows.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"

void GUIWindowTutorialTemp::onCreate() {
  m_eZLayer = eZLayer::eBottom;
  m_bCoverLowerWindows = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowTutorialTemp::onClose() {
  GUIWindow::onClose();
  if (m_CloseAction) m_CloseAction();
}

void GUIWndTutorialTemp::OnBtnClose() {
  GUIWndBase* owner = this->owner();
  if (owner && GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI(owner, true);
}
