#pragma once
// One member of a guild: the player summary and the member's position in the
// guild (a Type_GuildPosition row: GuildMaster 1, GuildViceMaster 2, GuildMember 3).

#include <cstdint>

#include <boost/describe/class.hpp>

#include "net/protocol/NDSessionInfo.h"

struct GGuildMemberInfo : NDSessionInfo {
  int32_t Grade = 0;
};
BOOST_DESCRIBE_STRUCT(GGuildMemberInfo, (NDSessionInfo), (Grade))
