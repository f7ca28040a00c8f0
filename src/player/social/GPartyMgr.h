#pragma once
// GPartyMgr: every party flow around the avatar's party record (GPartyCtrl):
// checks and opens the invitation popup, declines invitations that cannot be
// shown, sends leave, kick, destroy and leader-change requests, turns each
// received group update into at most one message (a member joined, the leader
// changed, a member left), stores the new party and refreshes the views.
//
// The party record is kept here for the avatar, which sets its id and name
// (GetPartyCtrl().Initialize) when it is made and clears it when released.
// Player names from the server are escaped before they enter a message's
// (possibly coloured) text. A group update is stored with every member it
// lists, also beyond the 3 that the client's own invitations stop at.
//
// Lifetime: a component singleton kept for the run. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/GSingletoneByComponent.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/GDataWindows.h"
#include "player/social/GPartyCtrl.h"

class GPartyMgr : public GSingletoneByComponent<GPartyMgr> {
 public:
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", true)

  // The popup's modes and their parameters (after the mode):
  // InitInviteRecv (inviter's name, inviter's id), InitInviteWait (invited
  // name), InitInviteSend (invited name, invited id).
  using eShowType = ePartyPopupMode;

  std::string TargetName;
  uint32_t MyId() const { return m_PartyCtrl.AvatarPlayerId(); }
  const std::string& MyName() const { return m_PartyCtrl.AvatarName(); }
  const std::shared_ptr<NDGroupUpdate>& MyParty() const { return m_PartyCtrl.GetPartyData(); }
  GPartyCtrl& GetPartyCtrl() { return m_PartyCtrl; }

  void Send_GroupInvite(uint32_t targetId, const std::string& targetName);
  void ShowInvitUI(const std::string& name);
  void Recv_GroupInvite(const NDGroupInvite& invite);
  void Recv_GroupInviteAccept(const NDGroupInviteAccept& accept);
  void Recv_GroupInviteDecline(const NDGroupInviteDecline& decline);
  void Recv_GroupInviteCancel(const NDGroupInviteCancel& cancel);
  void Recv_GroupUpdate(std::shared_ptr<NDGroupUpdate> group);
  void Send_GroupLeave();
  void Send_GroupDestroy();
  void Recv_GroupDestroy();
  void Send_GroupKick(uint32_t target);
  void Recv_GroupKick();
  void Send_ChangeLeader(uint32_t newLeader);
  void ShowSocialWindow();
  void Recv_InfoData(const NDGroupMemberInfoUpdate* info);
  void UIChange(bool isDestroyed);
  bool CanShowInvite() const;

  // Information boxes.
  void Result_AlreadyMyInParty() { Inform(Type_UIGameString::Party_Social_AlreadyParty_PopUp); }
  void Result_OnlyLeaderCanInvite() { Inform(Type_UIGameString::Party_Social_OnlyMaster_PopUp); }
  void Error_Invite() { Inform(Type_UIGameString::Party_Social_InviteFailed_PopUp, TargetName); }
  void Result_CancelToInvite() { Inform(Type_UIGameString::Party_Social_InvitingPartyCancel_PopUp); }
  void Result_JoinMember(const std::string& name) { Inform(Type_UIGameString::Party_Social_RequestComplete_PopUp, name); }
  void Result_ChangeLeader(const std::string& name) { Inform(Type_UIGameString::Party_Social_Changed_PopUp, name); }
  void Result_Leave(const std::string& name) { Inform(Type_UIGameString::Party_Social_PartyLeaveResult_PopUp, name); }
  void Result_Destroy() { Inform(Type_UIGameString::Party_Social_BreakUp_PopUp); }
  void Result_Kicked(const std::string& name) { Inform(Type_UIGameString::Party_Social_Kicked_PopUp, name); }
  void Result_AlreadyInOhterParty() { Inform(Type_UIGameString::TargetAlreadyJoin); }
  void Error_NoPlayerToInvite() { Inform(Type_UIGameString::Party_Social_NoPlayer_PopUp); }
  void Result_InvitingRandom() { Inform(Type_UIGameString::Party_Social_RandomInvite_PopUp); }
  void Error_FullMember() { Inform(Type_UIGameString::Party_Social_PartyFull_Invite_PopUp); }
  void Error_NoPlaceToInvite() { Inform(Type_UIGameString::Party_Social_PartyFull_Join_PopUp); }
  // Question boxes: `ok` runs on OK only.
  void WouldYouLeave(std::function<void()> ok) { Ask(Type_UIGameString::Party_Social_PartyLeave_PopUp, "", std::move(ok)); }
  void WouldYouDestroy(std::function<void()> ok) { Ask(Type_UIGameString::Party_Social_PartyBreak_PopUp, "", std::move(ok)); }
  void WouldYouKick(const std::string& name, std::function<void()> ok) {
    Ask(Type_UIGameString::Party_Social_PartyKick_PopUp, name, std::move(ok));
  }
  void WouldYouChangeLeader(const std::string& name, std::function<void()> ok) {
    Ask(Type_UIGameString::Party_Social_ChangeMaster_PopUp, name, std::move(ok));
  }
  void WouldYouInvite(const std::string& name, std::function<void()> ok) {
    Ask(Type_UIGameString::Party_Social_InvitingParty_PopUp, name, std::move(ok), Type_UIGameString::Title_Notice);
  }

 private:
  void Inform(Type_UIGameString text, const std::optional<std::string>& name = std::nullopt);
  void Ask(Type_UIGameString text, const std::string& name, std::function<void()> ok,
           Type_UIGameString title = Type_UIGameString::Warning);

  GPartyCtrl m_PartyCtrl;
};
