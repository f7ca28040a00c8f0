#pragma once
// Storage kinds; only the warehouse (1) is used.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_ITEM_STORAGE_VALUES(X) \
  X(None, 0) \
  X(Storage, 1) \
  X(Max, 2)
G_ENUM(Type_ItemStorage, int32_t, G_TYPE_ITEM_STORAGE_VALUES)
