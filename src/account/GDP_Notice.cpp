/*
 * Shows the SDK's notice and takes its closing as the signal to start the game.
 */
#include "account/GDP_Notice.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"
#include "startup/GMainModeMgr.h"
#include "startup/GModeStartMgr.h"

void GDP_Notice::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->ShowNotice(Listener<IDPOnCloseListener>());
}

void GDP_Notice::OnClose(const DPCloseResult&) {
  GMainModeMgr* modes = GMainModeMgr::Get();
  // The notice can also be closed in another mode; the start steps must not run then, so only
  // Login passes.
  if (!modes || modes->GetCurrentMode() != eModeType::Login) return;
  GModeStartMgr* start = GModeStartMgr::Get();
  start->LoginModeStart();
  start->StartTutorial();
}
