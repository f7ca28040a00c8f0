/*
 * Sorts equipment slots into stat families and comparison kinds by plain enum tests. The helpers
 * use ranges, so the enumerators from Helmet to Boots and from Ring to Charm must stay contiguous.
 */
#include "player/items/GItemIntensify.h"

namespace {

bool IsProtection(Type_EquipSlot slot) { return slot >= Type_EquipSlot::Helmet && slot <= Type_EquipSlot::Boots; }
bool IsAccessory(Type_EquipSlot slot) { return slot >= Type_EquipSlot::Ring && slot <= Type_EquipSlot::Charm; }

}  // namespace

Type_ItemCategory GItemIntensify::isItemState(Type_EquipSlot slot) {
  if (slot == Type_EquipSlot::Weapon || slot == Type_EquipSlot::AvatarWeapon) return Type_ItemCategory::Weapon;
  if (IsProtection(slot) || slot == Type_EquipSlot::AvatarBody) return Type_ItemCategory::Protection;
  if (IsAccessory(slot) || slot == Type_EquipSlot::AvatarBooster) return Type_ItemCategory::Accessory;
  return Type_ItemCategory::None;
}

// Narrower than the families of isItemState: AvatarBody counts as Protection there but gives false
// here, and so do Ring to Charm.
bool GItemIntensify::isSateInfo(Type_EquipSlot slot) {
  return slot == Type_EquipSlot::Weapon || IsProtection(slot) || slot == Type_EquipSlot::AvatarWeapon ||
         slot == Type_EquipSlot::AvatarBooster;
}

bool GItemIntensify::isAttackState(Type_EquipSlot slot) {
  return slot == Type_EquipSlot::Weapon || slot == Type_EquipSlot::AvatarWeapon ||
         slot == Type_EquipSlot::AvatarBooster;
}
