#pragma once
// Why a spell's finish is checked; the check itself does not depend on it.

#include <cstdint>

#include "core/EnumNames.h"

#define G_SPELL_DATA_DESTROY_TYPE_VALUES(X) \
  X(None, 0) \
  X(SpellCancel, 1) \
  X(SpellCast, 2) \
  X(SpellFire, 3) \
  X(SpellDamage, 4) \
  X(SpellComplete, 5) \
  X(MissileComplete, 6) \
  X(Max, 7)
G_ENUM(SpellDataDestroyType, int32_t, G_SPELL_DATA_DESTROY_TYPE_VALUES)
