#pragma once
// Card faction.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_CardFaction : int32_t {
  None = 0,
  Magic = 1,
  Rage = 2,
  Aegis = 3,
  Stream = 4,
  Express = 5,
  Words = 6,
  Scheme = 7,
  SuddenAttack = 8,
  MartialArts = 9,
  Max = 10,
};
G_ENUM_NAMES(Type_CardFaction)
