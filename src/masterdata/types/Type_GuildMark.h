/*
 * Numbers ten emblems so that the value equals the two-digit number in the name: GuildMark07 is 7,
 * GuildMark10 is 10.
 */
#pragma once
// Guild emblems.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_GUILD_MARK_VALUES(X) \
  X(None, 0) \
  X(GuildMark01, 1) \
  X(GuildMark02, 2) \
  X(GuildMark03, 3) \
  X(GuildMark04, 4) \
  X(GuildMark05, 5) \
  X(GuildMark06, 6) \
  X(GuildMark07, 7) \
  X(GuildMark08, 8) \
  X(GuildMark09, 9) \
  X(GuildMark10, 10) \
  X(Max, 11)
G_ENUM(Type_GuildMark, int32_t, G_TYPE_GUILD_MARK_VALUES)
