#pragma once
// Kinds of world-map challenge.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Challenge : int32_t {
  None = 0,
  OpenField = 1,
  Mode = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_Challenge)
