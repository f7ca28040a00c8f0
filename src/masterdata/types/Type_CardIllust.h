#pragma once
// Card artwork kind: only original cards can be awakened.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CARD_ILLUST_VALUES(X) \
  X(None, 0) \
  X(OriginalCard, 1) \
  X(IllustCard, 2) \
  X(Max, 3)
G_ENUM(Type_CardIllust, int32_t, G_TYPE_CARD_ILLUST_VALUES)
