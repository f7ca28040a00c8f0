#pragma once
// The states of a monster's state machine. A monster is alive in every state
// but Dead and Despawn.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_MONSTER_STATE_VALUES(X) \
  X(None, 0) \
  X(Spawn, 1) \
  X(Stand, 2) \
  X(Move, 3) \
  X(Spell, 4) \
  X(Hit, 5) \
  X(ReactionStart, 6) \
  X(ReactionEnd, 7) \
  X(KnockBack, 8) \
  X(KnockDown, 9) \
  X(FallDown, 10) \
  X(Dead, 11) \
  X(Despawn, 12) \
  X(PhaseDirectionStart, 13) \
  X(PhaseDirectionEnd, 14) \
  X(Emotion, 15) \
  X(Max, 16)
G_ENUM(eMonsterState, int32_t, G_E_MONSTER_STATE_VALUES)
