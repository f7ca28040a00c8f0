#include "ui/stage/battleresult/GUIWindowBattleResultMain.h"

#include "startup/GPathUtil.h"
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"

void GUIWindowBattleResultMain::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_bCoverLowerWindows = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowBattleResultMain::onInitialize() {
  GUIWindow::onInitialize();
  m_Controller.Reset(GetChildWnd<GUIBattleResultMainFrame>());
}

GUIBattleResultMainFrame* GUIWindowBattleResultMain::GetCtrl() {
  if (!m_Controller.Get()) m_Controller.Reset(GetChildWnd<GUIBattleResultMainFrame>());
  return m_Controller.Get();
}

bool GUIWindowBattleResultMain::onBack() {
  if (GUIBattleResultMainFrame* frame = GetCtrl()) frame->OnForceOnEnd();
  return true;
}
