#pragma once
// Positions of guild members.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_GuildPosition : int32_t {
  None = 0,
  GuildMaster = 1,
  GuildViceMaster = 2,
  GuildMember = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_GuildPosition)
