#pragma once
// GPartyCtrl: the avatar's mirror of its party, the last group update the
// server sent (leader and members), or none while the avatar is in no party.
// A stored record is the caller's own object (shared, not copied). A record
// holds at most 3 members when this class adds them; the member operations
// find and change nothing without a party. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/records/SocialMessages.h"

class GPartyCtrl {
 public:
  static constexpr int32_t kMaxMember = 3;

  void Initialize(uint64_t id, const std::string& name) {
    m_AvaterID = id;
    m_AvaterName = name;
  }
  void FullUpdate(std::shared_ptr<NDGroupUpdate> data) { m_Data = std::move(data); }
  void EnterParty(std::shared_ptr<NDGroupUpdate> data) { m_Data = std::move(data); }
  const std::shared_ptr<NDGroupUpdate>& GetPartyData() const { return m_Data; }
  bool HasParty() const { return m_Data != nullptr; }
  int32_t GetPartyCnt() const { return m_Data ? static_cast<int32_t>(m_Data->Members.size()) : 0; }
  bool IsLeader(uint32_t playerId) const { return m_Data && m_Data->LeaderId == playerId; }
  bool IsMember(uint32_t playerId) const { return FindMember(playerId) != nullptr; }
  NDGroupMemberInfo* FindMember(uint32_t playerId) const;
  // Copies its avatar item into every member with the same player id.
  void UpdateMember(const NDGroupMemberInfo& info);
  // Replaces the first member with the same player id.
  void UpdateData(const NDGroupMemberInfo& info);
  void RemoveMember(uint32_t playerId);
  // Leader only ("Only Party's Leader can remove member" otherwise).
  void RemoveMember(const std::string& name);
  void RemoveMember(const NDGroupMemberInfo& player);
  // Adds a member, making a party led by the avatar first when there is none;
  // a full party logs "Party is Full..." and stays as it is.
  void Invite(const NDGroupMemberInfo& player);
  // The avatar's own member record, from its player data.
  NDGroupMemberInfo CreateAvatarToPartyData() const;
  // With a party the first listed player who is no member; without, the first
  // who is not the avatar.
  std::optional<NDGroupMemberInfo> FindNewMember(const std::vector<NDGroupMemberInfo>& list) const;
  // The first member who is not listed; none without a party.
  std::optional<NDGroupMemberInfo> FindRemoveMember(const std::vector<NDGroupMemberInfo>& list) const;
  void Clear();
  void Destroy() { Clear(); }

  uint32_t AvatarPlayerId() const { return static_cast<uint32_t>(m_AvaterID & 0xFFFFFFFFu); }
  const std::string& AvatarName() const { return m_AvaterName; }

  const int32_t m_MaxMember = kMaxMember;
  const float m_GroupWaitTime = 0.5f;

 private:
  bool CheckLeader() const;

  std::shared_ptr<NDGroupUpdate> m_Data;
  uint64_t m_AvaterID = 0;
  std::string m_AvaterName;
};
