#pragma once
// The states of a player's state machine. A player is alive in every state
// but Dead and DeSpawn.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_PLAYER_STATE_VALUES(X) \
  X(None, 0) \
  X(Spawn, 1) \
  X(Stand, 2) \
  X(BoosterStart, 3) \
  X(BoosterEnd, 4) \
  X(Move, 5) \
  X(Spell, 6) \
  X(Hit, 7) \
  X(ReactionStart, 8) \
  X(ReactionEnd, 9) \
  X(KnockBack, 10) \
  X(KnockDown, 11) \
  X(FallDown, 12) \
  X(Emotion, 13) \
  X(GameResultStart, 14) \
  X(GameResultEnd, 15) \
  X(Dead, 16) \
  X(Revive, 17) \
  X(DeSpawn, 18) \
  X(Max, 19)
G_ENUM(ePlayerState, int32_t, G_E_PLAYER_STATE_VALUES)
