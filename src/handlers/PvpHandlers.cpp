/*
 * Routes each duel reply by its parsed body and return code to the window facade, the opponent
 * store or the tutorial refusal. A refused request and a refused acceptance end in the same
 * failure box, and both count as handled. An acceptance stores the opponent before the entrance
 * opens. The three opponent lists share one helper, whose answer becomes the handler's result.
 */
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

namespace {

GHandlerWindows& Windows() { return GHandlerWindows::Get(); }

// The opponent has left or cannot duel.
void ShowDuelFailed() { handlers::ShowOkBox("확인", handlers::UIText(Type_UIGameString::Mode_Duel_PopUp_LogOut)); }

// Without a record the && stops before the window is touched and the answer is false; with one,
// the answer is the window's own.
bool ShowOpponents(const std::optional<NDPvpSuggest>& data) {
  return data && Windows().ShowSocialDuelCandidates(data->Users);
}

}  // namespace

bool Handler_PvpRequest::OnHandle(KavraClient*, const KavraResponse& response) {
  // The body is tested before the return code, so a proposal never reaches the failure box or the
  // waiting calls below.
  if (auto proposal = response.Parsing<NDPvp>()) {
    if (GTutorialMgr::IsPlayingNow())
      GTCPSender::Pvp_RequestDecline(proposal->SenderId);
    else
      Windows().ShowPvpProposal(*proposal);
    return true;
  }
  if (response.ReturnCode != 0) {
    ShowDuelFailed();
  } else if (Windows().IsPvpModeVisible()) {
    // With neither window visible the chain falls through: nothing starts waiting, yet the reply
    // counts as handled.
    Windows().PvpModeWaitForEnemy();
  } else if (Windows().IsSocialDuelVisible()) {
    Windows().SocialDuelWaitForEnemy();
  }
  return true;
}

bool Handler_PvpRequestAccept::OnHandle(KavraClient*, const KavraResponse& response) {
  // Tested before parsing, so a refusal needs no body to show its box.
  if (response.ReturnCode != 0) {
    ShowDuelFailed();
    return true;
  }
  auto data = response.Parsing<NDPvpUserInfo>();
  if (!data) return false;
  // The fields are copied, not moved, because the entrance window still needs the full record
  // after the manager has taken this one.
  auto target = std::make_shared<NDPlayerDetail>();
  target->Job = data->Job;
  target->Level = data->Level;
  target->Name = data->Name;
  target->AvatarArmor = data->AvatarArmor;
  target->AvatarWeapon = data->AvatarWeapon;
  target->AvatarBooster = data->AvatarBooster;
  target->PlayerId = data->PlayerId;
  GPvpMgr::Get()->SetTarget(std::move(target));
  if (Windows().IsPvpModeVisible()) {
    Windows().PvpModeStopWaitTimer();
  } else if (Windows().IsSocialDuelVisible()) {
    Windows().SocialDuelStopWaitTimer();
  }
  Windows().ShowPvpEntrance(*data);
  return true;
}

bool Handler_PvpRequestDecline::OnHandle(KavraClient*, const KavraResponse&) {
  if (Windows().IsPvpModeVisible()) {
    Windows().PvpModeDeclineEnemy();
  } else if (Windows().IsSocialDuelVisible()) {
    Windows().SocialDuelDeclineEnemy();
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
  // Tested before the body, so searching for one's own character gets its own notice and not the
  // one for an unknown player.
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
