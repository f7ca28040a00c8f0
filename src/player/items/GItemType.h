#pragma once
// Content-tab queries of the item store: which item types a tab of an item
// window lists, the content tab of an item type, and how an item is compared
// with worn equipment.

#include <cstdint>

#include "core/EnumNames.h"

#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_Item.h"
#include "masterdata/types/Type_ItemInven.h"
#include "player/items/ContentsType.h"

#define G_COMPARE_ITEM_TYPE_VALUES(X) \
  X(None, 0)                        \
  X(Attack, 1)                      \
  X(Defence, 2)                     \
  X(Grade, 3)
G_ENUM(GCompareItemType, int32_t, G_COMPARE_ITEM_TYPE_VALUES)

class GItemType {
 public:
  // Whether an item of `itemType` belongs to the content tab (Inventory takes
  // every type, Store and the rest none).
  bool CehckContentType(ContentsType type, Type_Item itemType) const;
  // 1 → WeaponMenu, 2..7 → DefenceMenu, 8..12 → AccessoryMenu, 13..15 →
  // Avatar, every other type → Consumeable.
  ContentsType GetType(Type_Item itemType) const;
  // The bag tab a content tab lists; None for the tabs that list no one tab.
  static Type_ItemInven GetItemInvenByContentsType(ContentsType type);
  // Attack for weapons, Defence for protection, Grade for accessories (the
  // avatar slots by their family), None otherwise.
  static GCompareItemType GetCompareItemType(Type_EquipSlot slot);
};
