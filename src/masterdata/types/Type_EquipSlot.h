#pragma once
// Equipment slots of a character.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_EquipSlot : int32_t {
  None = 0,
  Weapon = 1,
  Helmet = 2,
  Shoulder = 3,
  Armor = 4,
  Belt = 5,
  Gauntlet = 6,
  Boots = 7,
  Ring = 8,
  Earmuff = 9,
  Necklace = 10,
  Deco = 11,
  Charm = 12,
  AvatarWeapon = 13,
  AvatarBody = 14,
  AvatarBooster = 15,
  Max = 16,
};
G_ENUM_NAMES(Type_EquipSlot)
