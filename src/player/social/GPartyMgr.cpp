#include "player/social/GPartyMgr.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/framework/GUIMgr.h"
#include "core/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GTCPSender.h"
#include "player/social/GChatMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/social/GUISocialPartyWindow.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "tutorial/GTutorialMgr.h"

namespace {

// The HUD command that refreshes the party frames.

std::string Text(Type_UIGameString id, const std::optional<std::string>& name) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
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
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, title, Text(text, name.empty() ? std::nullopt : std::optional(name)),
              std::move(ok));
}

void GPartyMgr::Send_GroupInvite(uint32_t targetId, const std::string& targetName) {
  if (m_PartyCtrl.HasParty()) {
    if (m_PartyCtrl.IsMember(targetId)) return Result_AlreadyMyInParty();
    if (MyParty()->LeaderId != MyId()) return Result_OnlyLeaderCanInvite();
  }
  TargetName = targetName;
  GSeams::Windows().ShowWindow(kPopup, {eShowType::InitInviteSend, targetName, targetId});
}

void GPartyMgr::ShowInvitUI(const std::string& name) {
  GSeams::Windows().ShowWindow(kPopup, {eShowType::InitInviteWait, name});
}

bool GPartyMgr::CanShowInvite() const {
  GWindowSeam& windows = GSeams::Windows();
  if (GUIMgr* ui = GUIMgr::IsSafe() ? GUIMgr::Get() : nullptr; ui && ui->IsVisible<GUICardDeck_MainWindow>()) return false;
  for (const char* window : {"GUIEntryCommonWindow", "GUIRaidEntryWindow", "GUIWindowTrainMode"})
    if (windows.IsWindowVisible(window)) return false;
  if (GAutoPlayMgr::IsRunning()) return false;
  if (GTutorialMgr::IsPlayingNow()) return false;
  return true;
}

void GPartyMgr::Recv_GroupInvite(const NDGroupInvite& invite) {
  if (CanShowInvite()) {
    GSeams::Windows().ShowWindow(kPopup, {eShowType::InitInviteRecv, invite.LeaderName, invite.Leader});
    return;
  }
  GTCPSender::GroupInviteDecline(invite.Leader, invite.Target, invite.LeaderName, MyName());
}

void GPartyMgr::Recv_GroupInviteAccept(const NDGroupInviteAccept&) { GSeams::Windows().CloseWindow(kPopup); }

void GPartyMgr::Recv_GroupInviteDecline(const NDGroupInviteDecline& decline) {
  GSeams::Windows().CloseWindow(kPopup);
  if (decline.Leader == MyId()) Error_Invite();
}

void GPartyMgr::Recv_GroupInviteCancel(const NDGroupInviteCancel&) {
  GSeams::Windows().CloseWindow(kPopup);
  Result_CancelToInvite();
}

void GPartyMgr::Recv_GroupUpdate(std::shared_ptr<NDGroupUpdate> group) {
  if (!group) return GLog::LogWarning("Group Members is Null");
  // The server decides the party: every member it lists is kept.
  const auto& members = group->Members;
  const size_t n = members.size();
  if (!m_PartyCtrl.HasParty()) {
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
  if (!m_PartyCtrl.HasParty()) return GSeams::Windows().ShowWindow("GUISocialMainWindow", {});
  GTCPSender::GroupInfo(MyId());
}

void GPartyMgr::Recv_InfoData(const NDGroupMemberInfoUpdate* info) {
  if (info && info->Stats)
    for (const auto& [id, member] : *info->Stats) m_PartyCtrl.UpdateData(member);
  GSeams::Windows().ShowWindow("GUISocialMainWindow", {});
}

void GPartyMgr::UIChange(bool isDestroyed) {
  GWindowSeam& windows = GSeams::Windows();
  if (!isDestroyed) {
    GHUDMgr::Get()->Command(GUIHUD_Command::UnitUpdate);
    if (windows.IsWindowVisible("GUISocialPartyWindow"))
      if (GUIMgr* ui = GUIMgr::IsSafe() ? GUIMgr::Get() : nullptr)
        if (GUISocialPartyWindow* party = ui->GetUI<GUISocialPartyWindow>()) party->UpdateData();
  } else if (windows.IsWindowVisible("GUIEntryCommonPopUpWindow")) {
    windows.CloseWindow("GUIEntryCommonPopUpWindow");
  }
  if (GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get()) entry->ForcbliyUpdate();
}
