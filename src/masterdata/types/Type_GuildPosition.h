/*
 * Numbers positions from the top down: GuildMaster is 1, GuildMember 3. None (0) sorts before the
 * master.
 */
#pragma once
// Positions of guild members.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_GUILD_POSITION_VALUES(X) \
  X(None, 0) \
  X(GuildMaster, 1) \
  X(GuildViceMaster, 2) \
  X(GuildMember, 3) \
  X(Max, 4)
G_ENUM(Type_GuildPosition, int32_t, G_TYPE_GUILD_POSITION_VALUES)
