#pragma once
// Currencies.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Price : int32_t {
  None = 0,
  Gold = 1,
  Crystal = 2,
  Won = 3,
  Dollar = 4,
  FriendshipMedal = 5,
  Dena = 6,
  DarkStone = 7,
  Free = 8,
  RelicBoxPiece = 9,
  Oriharcon = 10,
  Mileage = 11,
  Max = 12,
};
G_ENUM_NAMES(Type_Price)
