/*
 * Tells NormalGuild (1) from KavraGuild (2), with None at 0.
 */
#pragma once
// Kinds of guild.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_GUILD_KAVRA_VALUES(X) \
  X(None, 0) \
  X(NormalGuild, 1) \
  X(KavraGuild, 2) \
  X(Max, 3)
G_ENUM(Type_GuildKavra, int32_t, G_TYPE_GUILD_KAVRA_VALUES)
