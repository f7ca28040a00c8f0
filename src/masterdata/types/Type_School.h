#pragma once
// School (element) of cards, spells, units and monsters. Name_Ref of each row holds the member name.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_School : int32_t {
  None = 0,
  Nothing = 1,
  Fire = 2,
  Water = 3,
  Tree = 4,
  Holy = 5,
  Dark = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_School)
