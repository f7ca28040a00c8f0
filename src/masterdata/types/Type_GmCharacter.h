#pragma once
// Kinds of scripted characters.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_GmCharacter : int32_t {
  None = 0,
  GmCharacter = 1,
  Arena_FreeFightCharacter = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_GmCharacter)
