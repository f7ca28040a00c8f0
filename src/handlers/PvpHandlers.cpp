#include "handlers/PvpHandlers.h"

#include <memory>

#include "handlers/GHandlerWindows.h"
#include "handlers/HandlerSupport.h"
#include "net/GTCPSender.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/social/GPvpMgr.h"
#include "tutorial/GTutorialMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/GUIPvpEntrance.h"
#include "ui/social/GUIPvpMode.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/stage/GUIWindowPvpMode.h"

namespace {

bool PvpModeShown() { return GHandlerWindows::Get().IsPvpModeVisible(); }
// The duel request frame while its window is shown.
GUIPvpMode* PvpMode() {
  if (!PvpModeShown()) return nullptr;
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  GUIWindowPvpMode* window = mgr ? mgr->GetUI<GUIWindowPvpMode>() : nullptr;
  return window ? window->GetChildWnd<GUIPvpMode>() : nullptr;
}
// The duel candidates window while it is shown.
GUIWindowSocialDuel* SocialDuel() {
  if (!GHandlerWindows::Get().IsSocialDuelVisible()) return nullptr;
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  return mgr ? mgr->GetUI<GUIWindowSocialDuel>() : nullptr;
}

// The opponent has left or cannot duel.
void ShowDuelFailed() { handlers::ShowOkBox("확인", handlers::UIText(Type_UIGameString::Mode_Duel_PopUp_LogOut)); }

bool ShowOpponents(const std::optional<NDPvpSuggest>& data) {
  GUIWindowSocialDuel* window = data ? SocialDuel() : nullptr;
  if (!window) return false;
  window->SetData(data->Users);
  return true;
}

}  // namespace

bool Handler_PvpRequest::OnHandle(KavraClient*, const KavraResponse& response) {
  if (auto proposal = response.Parsing<NDPvp>()) {
    if (GTutorialMgr::IsPlayingNow())
      GTCPSender::Pvp_RequestDecline(proposal->SenderId);
    else
      GHandlerWindows::Get().ShowPvpProposal(*proposal);
    return true;
  }
  if (response.ReturnCode != 0) {
    ShowDuelFailed();
  } else if (PvpModeShown()) {
    if (GUIPvpMode* frame = PvpMode()) frame->WaitForEnemy();
  } else if (GUIWindowSocialDuel* window = SocialDuel()) {
    window->WaitForEnemy();
  }
  return true;
}

bool Handler_PvpRequestAccept::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    ShowDuelFailed();
    return true;
  }
  auto data = response.Parsing<NDPvpUserInfo>();
  if (!data) return false;
  auto target = std::make_shared<NDPlayerDetail>();
  target->Job = data->Job;
  target->Level = data->Level;
  target->Name = data->Name;
  target->AvatarArmor = data->AvatarArmor;
  target->AvatarWeapon = data->AvatarWeapon;
  target->AvatarBooster = data->AvatarBooster;
  target->PlayerId = data->PlayerId;
  GPvpMgr::Get()->SetTarget(std::move(target));
  if (PvpModeShown()) {
    if (GUIPvpMode* frame = PvpMode()) frame->StopWaitTimer();
  } else if (GUIWindowSocialDuel* window = SocialDuel()) {
    window->StopWaitTimer();
  }
  GUIPvpEntrance::Open(*data);
  return true;
}

bool Handler_PvpRequestDecline::OnHandle(KavraClient*, const KavraResponse&) {
  if (PvpModeShown()) {
    if (GUIPvpMode* frame = PvpMode()) frame->DeclineEnemy();
  } else if (GUIWindowSocialDuel* window = SocialDuel()) {
    window->DeclineEnemy();
  }
  return true;
}

bool Handler_PvpSocialSuggest::OnHandle(KavraClient*, const KavraResponse& response) {
  return ShowOpponents(response.Parsing<NDPvpSuggest>());
}

bool Handler_PvpSocialFriend::OnHandle(KavraClient*, const KavraResponse& response) {
  return ShowOpponents(response.Parsing<NDPvpSuggest>());
}

bool Handler_PvpSocialSearch::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode == static_cast<int32_t>(ErrorCode::Msn_IsMyAccountChar)) {
    handlers::Notice(handlers::UIText(Type_UIGameString::Party_Social_NoSearch_PopUp));
    return false;
  }
  auto data = response.Parsing<NDPvpSuggest>();
  if (!data) {
    handlers::Notice(handlers::UIText(Type_UIGameString::Party_Social_NoUser_PopUp));
    return false;
  }
  return ShowOpponents(data);
}
