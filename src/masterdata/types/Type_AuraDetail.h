/*
 * Numbers the control effects 1 to 12. Type_ItemOption orders its immunities differently: Frozen
 * is 8 here, CCImmunityFrozen 29 there.
 */
#pragma once
// Crowd-control detail of an aura.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_AURA_DETAIL_VALUES(X) \
  X(None, 0) \
  X(KnockDown, 1) \
  X(KnockBack, 2) \
  X(ElectricShock, 3) \
  X(Bind, 4) \
  X(Stiffen, 5) \
  X(Faint, 6) \
  X(Float, 7) \
  X(Frozen, 8) \
  X(Fetter, 9) \
  X(Silent, 10) \
  X(Paralysis, 11) \
  X(Petrifaction, 12) \
  X(Max, 13)
G_ENUM(Type_AuraDetail, int32_t, G_TYPE_AURA_DETAIL_VALUES)
