/*
 * Stores the own guild and answers questions about its members. The member queries read m_Guild
 * and fall back to an empty result without it, while IsInGuild reads the player record, so the two
 * can disagree until a guild is stored.
 */
#include "player/social/GGuildMgr.h"

#include "engine/DateTime.h"
#include "net/protocol/GPlayerData.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GGuildMarkInfo.h"
#include "player/GDataWindows.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr int32_t kGuildMaster = 1;  // Type_GuildPosition

}  // namespace

void GGuildMgr::SetMyGuild(std::shared_ptr<GGuildData> guild) {
  m_Guild = std::move(guild);
  // Storing null clears the guild and leaves the badge unnotified.
  if (!m_Guild) return;
  GGuildMarkInfo mark;
  mark.AttendenceTime = engine::DeviceClock::LocalNow();
  mark.isGetReward = false;
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::Guild, mark);
}

bool GGuildMgr::IsInGuild() const {
  const GPlayerData* player = GAvatar::FindPlayerData();
  return player && player->GuildId > 0;
}

const GGuildMemberInfo* GGuildMgr::FindMe() const {
  if (!m_Guild) return nullptr;
  const uint32_t me = GAvatar::FindPlayerId();
  // The returned pointer points into the stored guild's Members, so it must not be kept across
  // SetMyGuild or a change to that list.
  for (const GGuildMemberInfo& m : m_Guild->Members)
    if (m.PlayerId == me) return &m;
  return nullptr;
}

int32_t GGuildMgr::GetMyGrade() const {
  const GGuildMemberInfo* me = FindMe();
  return me ? me->Grade : 0;
}

// No value means no guild is stored, which differs from a guild with an empty list.
std::optional<std::vector<GGuildMemberInfo>> GGuildMgr::GetMyMemberList() const {
  if (!m_Guild) return std::nullopt;
  return m_Guild->Members;
}

int32_t GGuildMgr::GetRemainMemberCount() const {
  if (!m_Guild) return 0;
  int32_t n = 0;
  // Grades 1, 2 and 3 give 2.
  for (const GGuildMemberInfo& m : m_Guild->Members)
    if (m.Grade != kGuildMaster) ++n;
  return n;
}

void GGuildMgr::ResetGuildUI() {
  GDataWindows::Get().ResetGuildWindow();
}
