#pragma once
// The static tables of the equipment slots: the stat family of a slot (attack
// for weapons, defence for protection), whether an item window compares an item
// with the one worn there, and whether that comparison uses the attack values.

#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_ItemCategory.h"

class GItemIntensify {
 public:
  GItemIntensify() = delete;

  // Weapon and AvatarWeapon: Weapon; Helmet to Boots and AvatarBody:
  // Protection; Ring to Charm and AvatarBooster: Accessory; otherwise None.
  static Type_ItemCategory isItemState(Type_EquipSlot slot);
  static bool isSateInfo(Type_EquipSlot slot);
  static bool isAttackState(Type_EquipSlot slot);
};
