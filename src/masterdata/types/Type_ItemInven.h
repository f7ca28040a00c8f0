/*
 * Numbers five tabs. From 5 on they part from Type_ItemCategory, where 5 is HealingItem.
 */
#pragma once
// Inventory tabs.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_ITEM_INVEN_VALUES(X) \
  X(None, 0) \
  X(Weapon, 1) \
  X(Protection, 2) \
  X(Accessory, 3) \
  X(Avatar, 4) \
  X(Consumable, 5) \
  X(Max, 6)
G_ENUM(Type_ItemInven, int32_t, G_TYPE_ITEM_INVEN_VALUES)
