#pragma once
// The content tab of an item window (equipment, avatar, holy stones, the three
// equipment menus, consumables, the whole bag, the warehouse).

#include <cstdint>

#include "core/EnumNames.h"

#define G_CONTENTS_TYPE_VALUES(X) \
  X(Equipment, 0) \
  X(Avatar, 1) \
  X(HolyStone, 2) \
  X(Material, 3) \
  X(WeaponMenu, 4) \
  X(DefenceMenu, 5) \
  X(AccessoryMenu, 6) \
  X(Consumeable, 7) \
  X(Inventory, 8) \
  X(Store, 9) \
  X(Max, 10) \
  X(InvalideValue, 11)
G_ENUM(ContentsType, int32_t, G_CONTENTS_TYPE_VALUES)
