#pragma once
// The content tab of an item window (equipment, avatar, holy stones, the three
// equipment menus, consumables, the whole bag, the warehouse).

#include <cstdint>

enum class ContentsType : int32_t {
  Equipment = 0,
  Avatar = 1,
  HolyStone = 2,
  Material = 3,
  WeaponMenu = 4,
  DefenceMenu = 5,
  AccessoryMenu = 6,
  Consumeable = 7,
  Inventory = 8,
  Store = 9,
  Max = 10,
  InvalideValue = 11,
};
