#pragma once
// Item types. Values 1 to 15 equal the equipment slots of Type_EquipSlot.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Item : int32_t {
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
  Card = 16,
  CardPack = 17,
  HealingItem = 18,
  ConsumeItem = 19,
  BuffItem = 20,
  Blackrock = 21,
  Relic = 22,
  Box = 23,
  Holystone = 24,
  RawMaterial = 25,
  FixedBox = 26,
  RandomAccBox = 27,
  RandomWeaBox = 28,
  RandomAmoBox = 29,
  RandomAccessoryBox = 30,
  RandomEquBox = 31,
  RandomAvaBox = 32,
  Goods = 33,
  Max = 34,
};
G_ENUM_NAMES(Type_Item)
