/*
 * Edits the held group record in place, so other holders of the shared object see the changes too.
 * FindNewMember and FindRemoveMember compare the held members with an incoming list, which is why
 * they have to run before FullUpdate replaces the record.
 */
#include "player/social/GPartyCtrl.h"

#include <algorithm>

#include "core/GLog.h"
#include "net/protocol/GPlayerData.h"
#include "world/avatar/GAvatar.h"

// The result points into the Members vector, so adding or erasing members can invalidate it.
NDGroupMemberInfo* GPartyCtrl::FindMember(uint32_t playerId) const {
  if (!m_Data) return nullptr;
  for (NDGroupMemberInfo& m : m_Data->Members)
    if (m.PlayerId == playerId) return &m;
  return nullptr;
}

void GPartyCtrl::UpdateMember(const NDGroupMemberInfo& info) {
  if (!m_Data) return;
  for (NDGroupMemberInfo& m : m_Data->Members)
    if (m.PlayerId == info.PlayerId) m.AvatarArmor = info.AvatarArmor;
}

void GPartyCtrl::UpdateData(const NDGroupMemberInfo& info) {
  if (NDGroupMemberInfo* m = FindMember(info.PlayerId)) *m = info;
}

void GPartyCtrl::RemoveMember(uint32_t playerId) {
  if (!m_Data) return;
  auto& list = m_Data->Members;
  auto it = std::find_if(list.begin(), list.end(), [&](const NDGroupMemberInfo& m) { return m.PlayerId == playerId; });
  if (it != list.end()) list.erase(it);
}

bool GPartyCtrl::CheckLeader() const {
  // LeaderId is compared with the low 32 bits of the avatar id, so an id with any upper bit set is
  // refused; 0x100000005 would otherwise pass for leader 5.
  if (m_Data && m_Data->LeaderId == AvatarPlayerId() && (m_AvaterID >> 32) == 0) return true;
  GLog::LogWarning("Only Party's Leader can remove member");
  return false;
}

void GPartyCtrl::RemoveMember(const std::string& name) {
  if (!m_Data || !CheckLeader()) return;
  auto& list = m_Data->Members;
  auto it = std::find_if(list.begin(), list.end(), [&](const NDGroupMemberInfo& m) { return m.Name == name; });
  if (it != list.end()) list.erase(it);
}

void GPartyCtrl::RemoveMember(const NDGroupMemberInfo& player) {
  if (!m_Data || !CheckLeader()) return;
  auto& list = m_Data->Members;
  auto it = std::find_if(list.begin(), list.end(), [&](const NDGroupMemberInfo& m) {
    return m.PlayerId == player.PlayerId && m.Name == player.Name;
  });
  if (it != list.end()) list.erase(it);
}

NDGroupMemberInfo GPartyCtrl::CreateAvatarToPartyData() const {
  NDGroupMemberInfo me;
  me.PlayerId = AvatarPlayerId();
  // Without player data the record still gets its id, online flag and field; the other values stay
  // as constructed.
  if (const GPlayerData* player = GAvatar::FindPlayerData()) {
    me.Level = player->Level;
    me.Name = player->Name;
    me.Job = player->Job;
    me.AvatarArmor = player->AvatarArmor;
    me.CombatPoint = player->CombatPoint;
  }
  me.IsOnline = true;
  me.FieldId = 0;
  return me;
}

void GPartyCtrl::Invite(const NDGroupMemberInfo& player) {
  if (!m_Data) {
    m_Data = std::make_shared<NDGroupUpdate>();
    m_Data->LeaderId = AvatarPlayerId();
    m_Data->LeaderName = m_AvaterName;
    m_Data->Members.push_back(CreateAvatarToPartyData());
  }
  // The avatar counts as a member, so a party made just above takes two more players: sizes 1 and
  // 2 pass, size 3 does not.
  if (static_cast<int32_t>(m_Data->Members.size()) < m_MaxMember) m_Data->Members.push_back(player);
  else GLog::LogWarning("Party is Full...");
}

std::optional<NDGroupMemberInfo> GPartyCtrl::FindNewMember(const std::vector<NDGroupMemberInfo>& list) const {
  for (const NDGroupMemberInfo& m : list) {
    const bool known = m_Data ? IsMember(m.PlayerId) : m.PlayerId == m_AvaterID;
    if (!known) return m;
  }
  return std::nullopt;
}

std::optional<NDGroupMemberInfo> GPartyCtrl::FindRemoveMember(const std::vector<NDGroupMemberInfo>& list) const {
  if (!m_Data) return std::nullopt;
  for (const NDGroupMemberInfo& m : m_Data->Members) {
    const bool listed =
        std::any_of(list.begin(), list.end(), [&](const NDGroupMemberInfo& e) { return e.PlayerId == m.PlayerId; });
    // With 1, 2 and 3 held and 1 and 3 listed, this returns 2. An empty list returns the first
    // member.
    if (!listed) return m;
  }
  return std::nullopt;
}

void GPartyCtrl::Clear() {
  // Emptying the members before letting go makes other holders of the record see an empty party.
  if (m_Data) m_Data->Members.clear();
  m_Data.reset();
}
