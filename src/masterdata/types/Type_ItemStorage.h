#pragma once
// Storage kinds; only the warehouse (1) is used.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ItemStorage : int32_t {
  None = 0,
  Storage = 1,
  Max = 2,
};
G_ENUM_NAMES(Type_ItemStorage)
