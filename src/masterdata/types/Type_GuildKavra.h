#pragma once
// Kinds of guild.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_GuildKavra : int32_t {
  None = 0,
  NormalGuild = 1,
  KavraGuild = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_GuildKavra)
