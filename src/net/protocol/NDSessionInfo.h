#pragma once
// A player summary; the base of friend entries, duel suggestions and guild
// members. LogoutTime is 0 while the player is online, else the last logout in
// seconds since 1970-01-01 00:00.

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

struct NDSessionInfo {
  uint32_t PlayerId = 0;
  int32_t Level = 0;
  std::string Name;
  std::string GuildName;
  int32_t Avatar = 0;
  int32_t FieldId = 0;
  int32_t ChannelId = 0;
  int32_t Job = 0;
  uint32_t LogoutTime = 0;
};
BOOST_DESCRIBE_STRUCT(NDSessionInfo, (), (PlayerId, Level, Name, GuildName, Avatar, FieldId, ChannelId, Job, LogoutTime))
