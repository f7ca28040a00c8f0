/*
 * Numbers the aura kinds in sequence, not as bits: Buff combined with Debuff would give CC.
 */
#pragma once
// Kind of an aura.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_AURA_VALUES(X) \
  X(None, 0) \
  X(Buff, 1) \
  X(Debuff, 2) \
  X(CC, 3) \
  X(BlessingBuff, 4) \
  X(ContentBuff, 5) \
  X(TacticComboBuff, 6) \
  X(SequenceBuff, 7) \
  X(Max, 8)
G_ENUM(Type_Aura, int32_t, G_TYPE_AURA_VALUES)
