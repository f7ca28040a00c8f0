#pragma once
// Guild emblems.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_GuildMark : int32_t {
  None = 0,
  GuildMark01 = 1,
  GuildMark02 = 2,
  GuildMark03 = 3,
  GuildMark04 = 4,
  GuildMark05 = 5,
  GuildMark06 = 6,
  GuildMark07 = 7,
  GuildMark08 = 8,
  GuildMark09 = 9,
  GuildMark10 = 10,
  Max = 11,
};
G_ENUM_NAMES(Type_GuildMark)
