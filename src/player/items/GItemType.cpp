/*
 * Sorts item types and equipment slots into tabs and comparison kinds through fixed numeric
 * ranges, without keeping any state. The ranges are repeated across the methods, so a new item
 * type or slot number has to be considered in each of them.
 */
#include "player/items/GItemType.h"

G_ENUM_TABLE(GCompareItemType, G_COMPARE_ITEM_TYPE_VALUES)

namespace {

// Both ends are included.
bool Between(Type_Item t, int32_t lo, int32_t hi) {
  const int32_t v = static_cast<int32_t>(t);
  return v >= lo && v <= hi;
}

}  // namespace

// Tabs overlap: type 3 belongs to Equipment, DefenceMenu and Inventory alike.
bool GItemType::CehckContentType(ContentsType type, Type_Item itemType) const {
  switch (type) {
    case ContentsType::Equipment: return Between(itemType, 1, 12);
    case ContentsType::Avatar: return Between(itemType, 13, 15);
    case ContentsType::HolyStone: return itemType == Type_Item::Holystone;
    case ContentsType::Material: return itemType == Type_Item::RawMaterial;
    case ContentsType::WeaponMenu: return itemType == Type_Item::Weapon;
    case ContentsType::DefenceMenu: return Between(itemType, 2, 7);
    case ContentsType::AccessoryMenu: return Between(itemType, 8, 12);
    case ContentsType::Consumeable: return Between(itemType, 17, 32);
    case ContentsType::Inventory: return true;
    default: return false;
  }
}

// Gives the one narrow tab of a type, never Equipment or Inventory. It is not the inverse of
// CehckContentType: type 16 yields Consumeable here, while the Consumeable tab lists 17 to 32.
ContentsType GItemType::GetType(Type_Item itemType) const {
  if (itemType == Type_Item::Weapon) return ContentsType::WeaponMenu;
  if (Between(itemType, 2, 7)) return ContentsType::DefenceMenu;
  if (Between(itemType, 8, 12)) return ContentsType::AccessoryMenu;
  if (Between(itemType, 13, 15)) return ContentsType::Avatar;
  return ContentsType::Consumeable;
}

// Covers exactly the five tabs GetType can return, so a tab taken from there never becomes None.
Type_ItemInven GItemType::GetItemInvenByContentsType(ContentsType type) {
  switch (type) {
    case ContentsType::Avatar: return Type_ItemInven::Avatar;
    case ContentsType::WeaponMenu: return Type_ItemInven::Weapon;
    case ContentsType::DefenceMenu: return Type_ItemInven::Protection;
    case ContentsType::AccessoryMenu: return Type_ItemInven::Accessory;
    case ContentsType::Consumeable: return Type_ItemInven::Consumable;
    default: return Type_ItemInven::None;
  }
}

// Avatar slots are matched by name beside the numeric ranges; slot 9, for example, gives Grade.
GCompareItemType GItemType::GetCompareItemType(Type_EquipSlot slot) {
  const int32_t v = static_cast<int32_t>(slot);
  if (slot == Type_EquipSlot::Weapon || slot == Type_EquipSlot::AvatarWeapon) return GCompareItemType::Attack;
  if ((v >= 2 && v <= 7) || slot == Type_EquipSlot::AvatarBody) return GCompareItemType::Defence;
  if ((v >= 8 && v <= 12) || slot == Type_EquipSlot::AvatarBooster) return GCompareItemType::Grade;
  return GCompareItemType::None;
}
