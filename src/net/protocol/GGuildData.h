#pragma once
// A guild. Members and Spells are plain fields, so a body lists them first.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "net/protocol/GGuildMemberInfo.h"
#include "core/codec/ProtoJson.h"

struct GGuildData {
  uint32_t GuildId = 0;
  std::string Name;
  int32_t Emblem = 0;  // a Type_GuildMark row
  int32_t Level = 0;
  int32_t Score = 0;
  int32_t MaxScore = 0;
  int32_t KavraId = 0;  // 0 when the guild has none
  int32_t Ranking = 0;
  bool IsFreeJoin = false;
  std::string Comment;
  int32_t PrevCheckInCount = 0;
  int32_t CheckInCount = 0;
  int32_t MemberCountCur = 0;
  int32_t MemberCountMax = 0;
  bool IsCanAttendance = false;
  bool IsCanReward = false;
  std::vector<GGuildMemberInfo> Members;
  std::vector<int32_t> Spells;
};
BOOST_DESCRIBE_STRUCT(GGuildData, (),
                      (GuildId, Name, Emblem, Level, Score, MaxScore, KavraId, Ranking, IsFreeJoin, Comment,
                       PrevCheckInCount, CheckInCount, MemberCountCur, MemberCountMax, IsCanAttendance, IsCanReward,
                       Members, Spells))
PROTO_PLAIN_FIELDS(GGuildData, Members, Spells)
