#pragma once
// School (element) of cards, spells, units and monsters. Name_Ref of each row holds the member name.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_SCHOOL_VALUES(X) \
  X(None, 0) \
  X(Nothing, 1) \
  X(Fire, 2) \
  X(Water, 3) \
  X(Tree, 4) \
  X(Holy, 5) \
  X(Dark, 6) \
  X(Max, 7)
G_ENUM(Type_School, int32_t, G_TYPE_SCHOOL_VALUES)
