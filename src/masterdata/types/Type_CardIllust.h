#pragma once
// Card artwork kind: only original cards can be awakened.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_CardIllust : int32_t {
  None = 0,
  OriginalCard = 1,
  IllustCard = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_CardIllust)
