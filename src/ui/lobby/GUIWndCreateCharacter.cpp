/*
 * Builds the window from its template, then looks up the content part when the window is
 * initialised. The back key depends on the user's character list, and the server's reply is passed
 * on to the content part's Back().
 */
#include "ui/lobby/GUIWndCreateCharacter.h"

#include "core/GUtil_Env.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "player/GUserDataMgr.h"
#include "startup/GPathUtil.h"
#include "ui/lobby/GUICreateCharacter.h"

void GUIWndCreateCharacter::onCreate() {
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eBottom;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}

void GUIWndCreateCharacter::onInitialize() {
  GUIWindow::onInitialize();
  m_Ui.Reset(GetChildWnd<GUICreateCharacter>());
}

bool GUIWndCreateCharacter::onBack() {
  GUserDataMgr* user = GUserDataMgr::Get();
  // A missing user manager counts as having no character.
  if (!user || user->GetPlayerList().empty()) {
    GUtil::AppQuit();
    return false;
  }
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}

void GUIWndCreateCharacter::Recv_CreateCallBack() {
  // The part may not have been found yet, so it is looked up again.
  if (!m_Ui.Get()) m_Ui.Reset(GetChildWnd<GUICreateCharacter>());
  if (GUICreateCharacter* ui = m_Ui.Get()) ui->Back();
}
