#pragma once
// Line effects drawn between units.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_LineEffect : int32_t {
  None = 0,
  SelfConnect = 1,
  ListConnect = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_LineEffect)
