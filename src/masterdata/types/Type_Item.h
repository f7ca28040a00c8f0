/*
 * Numbers the item types in one sequence, with the wearable ones first and cards, consumables,
 * boxes and goods after them.
 */
#pragma once
// Item types. Values 1 to 15 equal the equipment slots of Type_EquipSlot.

#include <cstdint>

#include "core/EnumNames.h"

// Card (16) has the same number as Max in Type_EquipSlot, so a value converts to a slot just from
// 1 to 15.
#define G_TYPE_ITEM_VALUES(X) \
  X(None, 0) \
  X(Weapon, 1) \
  X(Helmet, 2) \
  X(Shoulder, 3) \
  X(Armor, 4) \
  X(Belt, 5) \
  X(Gauntlet, 6) \
  X(Boots, 7) \
  X(Ring, 8) \
  X(Earmuff, 9) \
  X(Necklace, 10) \
  X(Deco, 11) \
  X(Charm, 12) \
  X(AvatarWeapon, 13) \
  X(AvatarBody, 14) \
  X(AvatarBooster, 15) \
  X(Card, 16) \
  X(CardPack, 17) \
  X(HealingItem, 18) \
  X(ConsumeItem, 19) \
  X(BuffItem, 20) \
  X(Blackrock, 21) \
  X(Relic, 22) \
  X(Box, 23) \
  X(Holystone, 24) \
  X(RawMaterial, 25) \
  X(FixedBox, 26) \
  X(RandomAccBox, 27) \
  X(RandomWeaBox, 28) \
  X(RandomAmoBox, 29) \
  X(RandomAccessoryBox, 30) \
  X(RandomEquBox, 31) \
  X(RandomAvaBox, 32) \
  X(Goods, 33) \
  X(Max, 34)
G_ENUM(Type_Item, int32_t, G_TYPE_ITEM_VALUES)
