/*
 * Numbers nine factions without a gap, so a loop from 1 to below Max visits each once.
 */
#pragma once
// Card faction.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CARD_FACTION_VALUES(X) \
  X(None, 0) \
  X(Magic, 1) \
  X(Rage, 2) \
  X(Aegis, 3) \
  X(Stream, 4) \
  X(Express, 5) \
  X(Words, 6) \
  X(Scheme, 7) \
  X(SuddenAttack, 8) \
  X(MartialArts, 9) \
  X(Max, 10)
G_ENUM(Type_CardFaction, int32_t, G_TYPE_CARD_FACTION_VALUES)
