/*
 * Turns party requests and server replies into popups, message boxes and changes to the record in
 * m_PartyCtrl. Kick, destroy and leader-change requests only go to the server, and the record
 * changes when a reply arrives; leaving clears it at once. Messages that depend on the old record
 * are built before it is replaced, and UIChange runs last so that the views read the new state.
 */
#include "player/social/GPartyMgr.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GTCPSender.h"
#include "player/social/GChatMgr.h"
#include "stage/GStageWindows.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "tutorial/GTutorialMgr.h"

namespace {

std::string Text(Type_UIGameString id, const std::optional<std::string>& name) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  // Without a localizer the text is empty, and the box still opens.
  if (!texts) return "";
  return name ? texts->FormatByUIString(id, GChatMgr::EscapeMarkup(*name)) : texts->FormatByUIString(id);
}

}  // namespace

void GPartyMgr::Inform(Type_UIGameString text, const std::optional<std::string>& name) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice, Text(text, name));
}

void GPartyMgr::Ask(Type_UIGameString text, const std::string& name, std::function<void()> ok,
                    Type_UIGameString title) {
  // An empty name becomes nullopt, so questions such as WouldYouLeave are formatted without an
  // argument.
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, title, Text(text, name.empty() ? std::nullopt : std::optional(name)),
              std::move(ok));
}

void GPartyMgr::Send_GroupInvite(uint32_t targetId, const std::string& targetName) {
  if (m_PartyCtrl.HasParty()) {
    if (m_PartyCtrl.IsMember(targetId)) return Result_AlreadyMyInParty();
    if (MyParty()->LeaderId != MyId()) return Result_OnlyLeaderCanInvite();
  }
  // Kept because Error_Invite names this player if a decline comes back.
  TargetName = targetName;
  GDataWindows::Get().ShowPartyPopup({eShowType::InitInviteSend, targetName, targetId});
}

void GPartyMgr::ShowInvitUI(const std::string& name) {
  GDataWindows::Get().ShowPartyPopup({eShowType::InitInviteWait, name, std::nullopt});
}

bool GPartyMgr::CanShowInvite() const {
  if (GStageWindows::Get().CoversPartyInvite()) return false;
  if (GAutoPlayMgr::IsRunning()) return false;
  if (GTutorialMgr::IsPlayingNow()) return false;
  return true;
}

void GPartyMgr::Recv_GroupInvite(const NDGroupInvite& invite) {
  if (CanShowInvite()) {
    GDataWindows::Get().ShowPartyPopup({eShowType::InitInviteRecv, invite.LeaderName, invite.Leader});
    return;
  }
  GTCPSender::GroupInviteDecline(invite.Leader, invite.Target, invite.LeaderName, MyName());
}

void GPartyMgr::Recv_GroupInviteAccept(const NDGroupInviteAccept&) { GDataWindows::Get().ClosePartyPopup(); }

void GPartyMgr::Recv_GroupInviteDecline(const NDGroupInviteDecline& decline) {
  GDataWindows::Get().ClosePartyPopup();
  // Only the player whose id is in Leader is told of the failure; for others the popup just
  // closes.
  if (decline.Leader == MyId()) Error_Invite();
}

void GPartyMgr::Recv_GroupInviteCancel(const NDGroupInviteCancel&) {
  GDataWindows::Get().ClosePartyPopup();
  Result_CancelToInvite();
}

void GPartyMgr::Recv_GroupUpdate(std::shared_ptr<NDGroupUpdate> group) {
  if (!group) return GLog::LogWarning("Group Members is Null");
  // The server decides the party: every member it lists is kept.
  const auto& members = group->Members;
  const size_t n = members.size();
  if (!m_PartyCtrl.HasParty()) {
    // With no party held there is nothing to compare, so the size picks the name to announce: of 2
    // members the other player, of 3 the avatar itself. The pointer leads into group->Members and
    // is used before group is moved.
    const NDGroupMemberInfo* joined = nullptr;
    if (n == 2) {
      for (const NDGroupMemberInfo& m : members)
        if (m.PlayerId != MyId()) {
          joined = &m;
          break;
        }
    } else if (n == 3) {
      for (const NDGroupMemberInfo& m : members)
        if (m.PlayerId == MyId()) {
          joined = &m;
          break;
        }
    } else {
      return;
    }
    if (!joined) return;
    Result_JoinMember(joined->Name);
  } else {
    const size_t o = static_cast<size_t>(m_PartyCtrl.GetPartyCnt());
    // The order of these tests decides the single message. If leader 1 leaves a party of 1, 2 and
    // 3 and 2 takes over, n is 2 and o is 3, but the leader test comes first, so the new leader is
    // announced and not the departure. Equal size with the same leader stores the update silently.
    if (o < n) {
      std::optional<NDGroupMemberInfo> joined = m_PartyCtrl.FindNewMember(members);
      if (!joined) return GLog::LogWarning("newMember is Null");
      Result_JoinMember(joined->Name);
    } else if (group->LeaderId != MyParty()->LeaderId) {
      Result_ChangeLeader(group->LeaderName);
    } else if (n < o) {
      std::optional<NDGroupMemberInfo> departed = m_PartyCtrl.FindRemoveMember(members);
      if (!departed) return GLog::LogWarning("newMember is Null");
      Result_Leave(departed->Name);
    }
  }
  m_PartyCtrl.FullUpdate(std::move(group));
  UIChange(false);
}

void GPartyMgr::Send_GroupLeave() {
  GTCPSender::GroupLeave();
  // HasParty turns false without waiting for a reply, so a group update arriving later is handled
  // as joining a party.
  m_PartyCtrl.Clear();
  UIChange(false);
}

void GPartyMgr::Send_GroupDestroy() { GTCPSender::GroupDestroy(); }

void GPartyMgr::Recv_GroupDestroy() {
  m_PartyCtrl.Clear();
  Result_Destroy();
  UIChange(true);
}

void GPartyMgr::Send_GroupKick(uint32_t target) { GTCPSender::GroupMemberKick(target); }

void GPartyMgr::Recv_GroupKick() {
  Result_Leave(MyName());
  m_PartyCtrl.Clear();
  UIChange(false);
}

void GPartyMgr::Send_ChangeLeader(uint32_t newLeader) { GTCPSender::GroupLeaderChange(newLeader); }

void GPartyMgr::ShowSocialWindow() {
  if (!m_PartyCtrl.HasParty()) return GDataWindows::Get().ShowSocialMain();
  // The window does not open here: Recv_InfoData opens it once the reply has been merged.
  GTCPSender::GroupInfo(MyId());
}

void GPartyMgr::Recv_InfoData(const NDGroupMemberInfoUpdate* info) {
  // A null info or missing stats skips the merge but still opens the window. UpdateData ignores
  // ids that are not members, so a reply cannot add one.
  if (info && info->Stats)
    for (const auto& [id, member] : *info->Stats) m_PartyCtrl.UpdateData(member);
  GDataWindows::Get().ShowSocialMain();
}

void GPartyMgr::UIChange(bool isDestroyed) {
  if (!isDestroyed)
    GDataWindows::Get().RefreshPartyViews();
  else
    GStageWindows::Get().CloseEntryPopup();
  if (GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get()) entry->ForcbliyUpdate();
}
