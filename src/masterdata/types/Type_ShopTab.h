#pragma once
// Tabs of the general shop.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ShopTab : int32_t {
  None = 0,
  Equip = 1,
  Card = 2,
  Crystal = 3,
  Gold = 4,
  Dena = 5,
  Expendable = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_ShopTab)
