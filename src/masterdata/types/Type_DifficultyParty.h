/*
 * Gives each grade the number in its name, so PartyTwo is 2 and PartyThree 3.
 */
#pragma once
// Party-size grades.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_DIFFICULTY_PARTY_VALUES(X) \
  X(None, 0) \
  X(PartyOne, 1) \
  X(PartyTwo, 2) \
  X(PartyThree, 3) \
  X(Max, 4)
G_ENUM(Type_DifficultyParty, int32_t, G_TYPE_DIFFICULTY_PARTY_VALUES)
