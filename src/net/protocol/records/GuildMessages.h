#pragma once
// Bodies of duels between players (PVP_ codes) and of guilds (GUILD_INFO to
// GUILD_SKILL_UP). Player ids of type uint are 32-bit character ids; those of
// type ulong are object ids (a player character's object id is its character
// id with a zero high part).
//
// Members that a request leaves unset travel as null: they are optional here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "net/protocol/GGuildData.h"
#include "net/protocol/GGuildMemberInfo.h"
#include "net/protocol/NDSessionInfo.h"

// Declared by the protocol; no record uses it.
enum class Type_Pvp : int32_t {
  Pve_Enable = 0,
};

// PVP_REQUEST (both ways), and the request of PVP_REQUEST_ACCEPT and
// PVP_REQUEST_DECLINE. The client's requests fill TargetId alone (accepting or
// declining: the challenge's SenderId); from the server, a challenge addressed
// to this player with the challenger's data.
struct NDPvp {
  std::optional<std::string> Sender;
  uint64_t SenderId = 0;
  uint64_t TargetId = 0;
  int32_t ATK = 0;
  int32_t DEF = 0;
  int32_t Win = 0;
  int32_t Lose = 0;
  int32_t PvPScore = 0;
  int32_t Level = 0;
  int32_t Job = 0;
  int32_t AvatarArmor = 0;
};
BOOST_DESCRIBE_STRUCT(NDPvp, (), (Sender, SenderId, TargetId, ATK, DEF, Win, Lose, PvPScore, Level, Job, AvatarArmor))

// PVP_REQUEST_ACCEPT reply: the opponent of the duel about to start.
struct NDPvpUserInfo {
  std::string Name;
  int32_t Level = 0;
  int32_t Job = 0;
  int32_t AvatarWeapon = 0;
  int32_t AvatarArmor = 0;
  int32_t AvatarBooster = 0;
  int32_t CombatScore = 0;
  uint32_t PlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(NDPvpUserInfo, (), (Name, Level, Job, AvatarWeapon, AvatarArmor, AvatarBooster, CombatScore,
                                          PlayerId))

// One player of a duel list.
struct NDPvpSuggestUser : NDSessionInfo {
  int32_t CombatScore = 0;
};
BOOST_DESCRIBE_STRUCT(NDPvpSuggestUser, (NDSessionInfo), (CombatScore))

// Reply of PVP_SOCIAL_SUGGEST, PVP_SOCIAL_FRIEND and PVP_SOCIAL_SEARCH.
struct NDPvpSuggest {
  std::vector<NDPvpSuggestUser> Users;
};
BOOST_DESCRIBE_STRUCT(NDPvpSuggest, (), (Users))

// PVP_SOCIAL_SEARCH request: the name searched for.
struct NDPvpUserFind {
  std::string Name;
};
BOOST_DESCRIBE_STRUCT(NDPvpUserFind, (), (Name))

// Reply of GUILD_INFO (the player's own guild) and GUILD_QUERY (another guild);
// Data may be absent.
struct NDGuildInfo {
  std::optional<GGuildData> Data;
};
BOOST_DESCRIBE_STRUCT(NDGuildInfo, (), (Data))

// GUILD_MOD_INFO request: all three public settings of the guild.
struct NDGuildModInfo {
  std::string Explain;
  bool FreeJoin = false;
  int32_t EmblemId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGuildModInfo, (), (Explain, FreeJoin, EmblemId))

// One guild of a search. Emblem is shown when above 0.
struct GGuildSummary {
  uint32_t GuildId = 0;
  int32_t Emblem = 0;
  std::string Name;
  bool IsFreeJoin = false;
  bool ExistKavra = false;
  int32_t Level = 0;
  std::string Comment;
};
BOOST_DESCRIBE_STRUCT(GGuildSummary, (), (GuildId, Emblem, Name, IsFreeJoin, ExistKavra, Level, Comment))

// GUILD_FIND (both ways): the request searches by Keyword (the empty text asks
// for suggestions); the reply lists the guilds found.
struct NDGuildFind {
  std::string Keyword;
  std::optional<std::vector<GGuildSummary>> Datas;
};
BOOST_DESCRIBE_STRUCT(NDGuildFind, (), (Keyword, Datas))

// GUILD_QUERY request.
struct NDGuildQuery {
  uint32_t GuildId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGuildQuery, (), (GuildId))

// GUILD_CREATE request.
struct NDGuildCreate {
  std::string Name;
  int32_t Emblem = 0;
  bool FreeJoin = false;
  std::string Explain;
};
BOOST_DESCRIBE_STRUCT(NDGuildCreate, (), (Name, Emblem, FreeJoin, Explain))

// GUILD_ACCEPT and GUILD_REJECT request: the applicant (GuildId is not set).
struct NDGuildAccept {
  uint32_t GuildId = 0;
  uint32_t MemberId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGuildAccept, (), (GuildId, MemberId))

// GUILD_JOIN (both ways): the guild applied to; the reply's is the guild
// joined, or 0 when the player has not joined at once.
struct NDGuildJoin {
  uint32_t GuildId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGuildJoin, (), (GuildId))

// GUILD_JOIN_LIST reply: the applicants; null (or missing) when the reply
// carries no list, which is not the same as an empty one.
struct NDGuildJoinList {
  std::optional<std::vector<GGuildMemberInfo>> JoinList;
};
BOOST_DESCRIBE_STRUCT(NDGuildJoinList, (), (JoinList))

// GUILD_REMOVE request.
struct NDGuildRemove {
  uint32_t MemberId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGuildRemove, (), (MemberId))

// GUILD_LEADER, GUILD_ASSIGN_MANAGER and GUILD_RELEASE_MANAGER request.
struct NDGuildManagerChange {
  uint32_t MemberId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGuildManagerChange, (), (MemberId))

// GUILD_SKILL_UP request: the skill, by its spell id.
struct NDGuildSkill {
  int32_t SpellId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGuildSkill, (), (SpellId))

// Declared in the protocol; no message of the client carries them.
struct NDGuildDisband {};
BOOST_DESCRIBE_STRUCT(NDGuildDisband, (), ())

struct NDGuildEmblemChange {
  int32_t EmblemId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGuildEmblemChange, (), (EmblemId))

struct NDGuildQueryMember {
  uint32_t GuildId = 0;
  std::vector<GGuildMemberInfo> Members;
};
BOOST_DESCRIBE_STRUCT(NDGuildQueryMember, (), (GuildId, Members))

struct NDGuildSummary {};
BOOST_DESCRIBE_STRUCT(NDGuildSummary, (), ())

// Every record of this header, for code that walks them all: X(record).
#define G_GUILD_MESSAGE_RECORDS(X) \
  X(NDPvp) X(NDPvpUserInfo) X(NDPvpSuggestUser) X(NDPvpSuggest) X(NDPvpUserFind) X(NDGuildInfo) X(NDGuildModInfo) \
  X(GGuildSummary) X(NDGuildFind) X(NDGuildQuery) X(NDGuildCreate) X(NDGuildAccept) X(NDGuildJoin) \
  X(NDGuildJoinList) X(NDGuildRemove) X(NDGuildManagerChange) X(NDGuildSkill) X(NDGuildDisband) \
  X(NDGuildEmblemChange) X(NDGuildQueryMember) X(NDGuildSummary)
