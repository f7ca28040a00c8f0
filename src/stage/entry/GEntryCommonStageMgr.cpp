/*
 * Runs the entry lobby on a small state, m_Ready, UpdateStageInfo and UpdateAct, over the request
 * kept in m_Leader. The leader edits the request's members, Send_Ready sends it, and Recv_Update
 * stores the server's picture, which GetCurMembers, AmILeader and Send_Start then read in
 * preference to the request. An invited player comes in through Recv_JoinRequest, which clears the
 * old state so that the next update may come from the inviting leader. Send_Start needs a held
 * update, and Recv_Cancel ends the lobby for either role by clearing the state.
 */
#include "stage/entry/GEntryCommonStageMgr.h"

#include <algorithm>

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/tables/GUtil_Server.h"
#include "masterdata/types/Type_EntryMember.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/GTCPSender.h"
#include "stage/GStageWindows.h"
#include "world/avatar/GAvatar.h"
#include "tutorial/GTutorialMgr.h"

namespace {

void ShowOk(Type_UIGameString title, const std::string& text) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(MessageBoxType::Only_OK, title, text);
}

// Without an avatar the id is 0. AmILeader tests IsCreated as well, so that a leader field of 0 is
// not taken for this player.
uint64_t AvatarId() { return GAvatar::IsCreated() ? GAvatar::Get()->GetObjectID() : 0; }

}  // namespace

bool GEntryCommonStageMgr::IsMember(uint64_t id) const {
  if (id >> 32) return false;
  const auto& members = m_Leader.m_OwnerStageInfo.Members;
  return std::any_of(members.begin(), members.end(), [id](const GStageEntryMember& m) { return m.MemberId == id; });
}

// Works on the leader's own request, not on the held update, so an edit reaches the server with
// the next Send_Ready.
void GEntryCommonStageMgr::AddMember(const GStageEntryMember& member) {
  if (!IsMember(member.MemberId)) m_Leader.m_OwnerStageInfo.Members.push_back(member);
}

void GEntryCommonStageMgr::RemoveMember(uint64_t id) {
  if (id >> 32) return;
  auto& members = m_Leader.m_OwnerStageInfo.Members;
  auto it = std::find_if(members.begin(), members.end(), [id](const GStageEntryMember& m) { return m.MemberId == id; });
  if (it != members.end()) members.erase(it);
}

const std::vector<GStageEntryMember>* GEntryCommonStageMgr::GetLastMember() const {
  return m_Leader.EntryMode == eModeType::RaidField ? nullptr : &m_Leader.m_LastMembers;
}

// The reference points into the held update or the request, so it must not be kept across
// DataClear or the next Recv_Update.
const std::vector<GStageEntryMember>& GEntryCommonStageMgr::GetCurMembers() const {
  return UpdateStageInfo ? UpdateStageInfo->Members : m_Leader.m_OwnerStageInfo.Members;
}

// A GM member counts whatever its status. With a ready account member, a party member not yet
// ready and a GM, the result holds two jobs, in member order.
std::vector<Type_Job> GEntryCommonStageMgr::GetCurMembersJob() const {
  std::vector<Type_Job> jobs;
  for (const GStageEntryMember& m : GetCurMembers()) {
    const auto type = static_cast<Type_EntryMember>(m.MemberType);
    const bool ready = static_cast<Type_EntryMemberStatus>(m.MemberStatus) == Type_EntryMemberStatus::Ready;
    const bool human = type == Type_EntryMember::Account || type == Type_EntryMember::Group;
    if ((human && ready) || type == Type_EntryMember::GM) jobs.push_back(static_cast<Type_Job>(m.MemberJob));
  }
  return jobs;
}

Type_DifficultyBattle GEntryCommonStageMgr::ReservedLv() {
  const Type_DifficultyBattle reserved = m_AutoLv;
  m_AutoLv = Type_DifficultyBattle::None;
  return reserved;
}

void GEntryCommonStageMgr::ForcbliyUpdate() {
  // While an update is held the server's picture decides the members, so a local party change must
  // not rebuild them.
  if (UpdateStageInfo) return;
  GStageWindows& windows = GStageWindows::Get();
  if (windows.IsStageEntryVisible()) {
    // The candidates are rebuilt before the window redraws; the other way round it would show the
    // old party.
    m_Leader.ResetMember();
    windows.RefreshStageEntryMembers();
  }
  if (windows.IsRaidEntryVisible()) windows.RefreshRaidEntryMembers();
}

void GEntryCommonStageMgr::Send_Ready() {
  // Clears first, because DataClear also drops m_Ready. It drops UpdateAct too, so a window has to
  // set its action after this call.
  DataClear();
  m_Leader.m_Ready = true;
  GTCPSender::CommonEntryReady(m_Leader.m_OwnerStageInfo);
}

void GEntryCommonStageMgr::Send_Start() {
  if (!AmILeader()) return;
  if (!UpdateStageInfo) {
    GLog::LogWarning("UpdateStageInfo Data is Null");
    ShowOk(Type_UIGameString::Confirm, "진입 정보가 없습니다. 다시 시도해주세요.");
    GTCPSender::CommonEntryCancel();
    return;
  }
  // A refusal does not hold the others up: Ready, Reject, Ready starts, while one member in
  // another state cancels the whole lobby below. An empty member list passes.
  const bool allReady =
      std::all_of(UpdateStageInfo->Members.begin(), UpdateStageInfo->Members.end(), [](const GStageEntryMember& m) {
        const auto status = static_cast<Type_EntryMemberStatus>(m.MemberStatus);
        return status == Type_EntryMemberStatus::Reject || status == Type_EntryMemberStatus::Ready;
      });
  if (allReady) {
    GTCPSender::CommonEntryStart();
    m_Leader.SaveLastMembers();
    return;
  }
  ShowOk(Type_UIGameString::Confirm, "모든 멤버가 준비되지 않았습니다. 다시 시도해주세요.");
  GTCPSender::CommonEntryCancel();
}

// Nothing is cleared here; the held state stays until Recv_Cancel.
void GEntryCommonStageMgr::Send_Cancel() { GTCPSender::CommonEntryCancel(); }

bool GEntryCommonStageMgr::AmILeader() const {
  const uint64_t leader = UpdateStageInfo ? UpdateStageInfo->Leader : m_Leader.m_OwnerStageInfo.Leader;
  return GAvatar::IsCreated() && AvatarId() == leader;
}

// The leader's request, the last members and the reserved difficulty survive this; only the
// lobby's running state goes.
void GEntryCommonStageMgr::DataClear() {
  m_Leader.m_Ready = false;
  UpdateStageInfo.reset();
  UpdateAct = nullptr;
}

void GEntryCommonStageMgr::Destroy() {
  DataClear();
  m_Leader.Destroy();
}

bool GEntryCommonStageMgr::Recv_Ready(int32_t resCode) {
  if (resCode == 0) return true;
  GUtil::ShowServerMsgBox(resCode);
  GStageWindows::Get().CloseEntryPopup();
  return false;
}

bool GEntryCommonStageMgr::Recv_Update(const NDStageEntryUpdate* packet, int32_t resCode) {
  if (resCode != 0) {
    GUtil::ShowServerMsgBox(resCode);
    DataClear();
    return false;
  }
  if (!packet) {
    DataClear();
    GLog::LogWarning("Packet is Null");
    return false;
  }
  // After Send_Ready only the request's own leader is accepted. Otherwise the first update fixes
  // the leader, and one from a different leader is dropped until DataClear.
  if (m_Leader.m_Ready && packet->Leader != m_Leader.m_OwnerStageInfo.Leader) return false;
  if (UpdateStageInfo && UpdateStageInfo->Leader != packet->Leader) return false;
  // Stored before the action runs, so the window reads the new picture through GetCurMembers and
  // GetUpdateInfo.
  UpdateStageInfo = *packet;
  if (UpdateAct) {
    std::function<void()> act = UpdateAct;  // the action may replace itself
    act();
  }
  return true;
}

bool GEntryCommonStageMgr::Recv_Start(const NDStageEntryStart* /*data*/, int32_t resCode) {
  if (resCode == 0) return true;
  GUtil::ShowServerMsgBox(resCode);
  DataClear();
  GStageWindows::Get().CloseEntryPopup();
  return false;
}

bool GEntryCommonStageMgr::Recv_Cancel(int32_t /*resCode*/) {
  // Without a held update no window is touched. With one, a member who is not the leader also gets
  // the notice; the leader only sees the popup close. DataClear comes last because the leader's id
  // is still needed here.
  if (UpdateStageInfo) {
    if (UpdateStageInfo->Leader != AvatarId()) {
      if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
        box->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice, Type_UIGameString::Party_EntryCancelPopup);
      GStageWindows::Get().CloseStageInvite();
    }
    GStageWindows::Get().CloseEntryPopup();
  }
  DataClear();
  return true;
}

bool GEntryCommonStageMgr::Recv_JoinRequest(const NDStageJoinRequest* packet, int32_t resCode) {
  // True here means the player is free to see the invitation. A busy player's client answers with
  // a decline and leaves its own lobby state untouched.
  if (!AutoRequestCancel()) {
    if (!packet) return false;
    NDStageJoinCancel decline;
    decline.Leader = packet->Leader;
    GTCPSender::CommonEntryJoinCancel(decline);
    return false;
  }
  if (resCode != 0) GUtil::ShowServerMsgBox(resCode);
  // Drops a held update of an earlier lobby, whose leader would otherwise make Recv_Update refuse
  // the new one.
  DataClear();
  if (resCode != 0 || !packet) return false;
  GStageWindows::Get().ShowStageInvite({packet->Leader, packet->Name, packet->FieldId});
  return true;
}

bool GEntryCommonStageMgr::Recv_JoinAccept(int32_t resCode) {
  if (resCode == 0) return true;
  GUtil::ShowServerMsgBox(resCode);
  DataClear();
  return false;
}

bool GEntryCommonStageMgr::Recv_JoinCancel(int32_t resCode) { return resCode == 0; }

bool GEntryCommonStageMgr::AutoRequestCancel() const {
  if (GStageWindows::Get().CoversPartyInvite()) return false;
  return !GAutoPlayMgr::IsRunning() && !GTutorialMgr::IsPlayingNow();
}
