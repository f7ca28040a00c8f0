/*
 * Translates one enumeration value into another with plain switches, and into a bit in the case of
 * BenefitFlag. Nothing is stored, so calls may come in any order. Each switch has a default, so a
 * newly added enumerator silently takes the fallback: a usable value for loading pages and item
 * categories, but None, false or an empty list elsewhere.
 */
#include "masterdata/enumtables/TypeRules.h"

namespace TypeRules {

Type_Loading LoadingTypeOfField(Type_Field fieldType) {
  switch (fieldType) {
    case Type_Field::WorldField: return Type_Loading::ScenarioLoading;
    case Type_Field::BattleField: return Type_Loading::CardLoading;
    case Type_Field::PVPField: return Type_Loading::PVPLoading;
    case Type_Field::ArenaField: return Type_Loading::ArenaLoading;
    default: return Type_Loading::Tiploading;
  }
}

// Never yields None: Holystone, though equippable, falls through to Consumable with all unlisted
// categories.
Type_ItemInven InvenTypeOfCategory(Type_ItemCategory category) {
  switch (category) {
    case Type_ItemCategory::Weapon: return Type_ItemInven::Weapon;
    case Type_ItemCategory::Protection: return Type_ItemInven::Protection;
    case Type_ItemCategory::Accessory: return Type_ItemInven::Accessory;
    case Type_ItemCategory::Avatar: return Type_ItemInven::Avatar;
    default: return Type_ItemInven::Consumable;
  }
}

// Derived from IsEquippableCategory, so a category added there also becomes gear unless it is
// excluded here as Holystone is.
bool IsGearCategory(Type_ItemCategory category) {
  return category != Type_ItemCategory::Holystone && IsEquippableCategory(category);
}

bool IsEquippableCategory(Type_ItemCategory category) {
  switch (category) {
    case Type_ItemCategory::Weapon:
    case Type_ItemCategory::Protection:
    case Type_ItemCategory::Accessory:
    case Type_ItemCategory::Avatar:
    case Type_ItemCategory::Holystone: return true;
    default: return false;
  }
}

// Avatar slots resolve to the ordinary categories, never to Type_ItemCategory::Avatar: AvatarBody
// gives Protection, for example.
Type_ItemCategory CategoryOfEquipSlot(Type_EquipSlot slot) {
  switch (slot) {
    case Type_EquipSlot::Weapon:
    case Type_EquipSlot::AvatarWeapon: return Type_ItemCategory::Weapon;
    case Type_EquipSlot::Helmet:
    case Type_EquipSlot::Shoulder:
    case Type_EquipSlot::Armor:
    case Type_EquipSlot::Belt:
    case Type_EquipSlot::Gauntlet:
    case Type_EquipSlot::Boots:
    case Type_EquipSlot::AvatarBody: return Type_ItemCategory::Protection;
    case Type_EquipSlot::Ring:
    case Type_EquipSlot::Earmuff:
    case Type_EquipSlot::Necklace:
    case Type_EquipSlot::Deco:
    case Type_EquipSlot::Charm:
    case Type_EquipSlot::AvatarBooster: return Type_ItemCategory::Accessory;
    default: return Type_ItemCategory::None;
  }
}

// RandomAccBox and RandomAccessoryBox are different types; only the first also needs Consumable
// room.
std::vector<Type_ItemInven> InvenTypesFilledByBox(Type_Item boxType) {
  switch (boxType) {
    case Type_Item::RandomAccBox: return {Type_ItemInven::Accessory, Type_ItemInven::Consumable};
    case Type_Item::RandomWeaBox: return {Type_ItemInven::Weapon};
    case Type_Item::RandomAmoBox: return {Type_ItemInven::Protection};
    case Type_Item::RandomAccessoryBox: return {Type_ItemInven::Accessory};
    case Type_Item::RandomEquBox: return {Type_ItemInven::Weapon, Type_ItemInven::Protection};
    case Type_Item::RandomAvaBox: return {Type_ItemInven::Avatar};
    default: return {};
  }
}

// Unlike InvenTypeOfCategory, the fallback here is None, so Consumable is returned only for
// RawMaterialInventory.
Type_ItemInven InvenTypeOfProvideRoute(Type_ProvideRoute route) {
  switch (route) {
    case Type_ProvideRoute::WeaponInventory: return Type_ItemInven::Weapon;
    case Type_ProvideRoute::ProtectionInventory: return Type_ItemInven::Protection;
    case Type_ProvideRoute::AccessoryInventory: return Type_ItemInven::Accessory;
    case Type_ProvideRoute::AvatarInventory: return Type_ItemInven::Avatar;
    case Type_ProvideRoute::RawMaterialInventory: return Type_ItemInven::Consumable;
    default: return Type_ItemInven::None;
  }
}

int32_t BenefitFlag(Type_MembershipBenefit benefit) {
  const auto n = static_cast<int32_t>(benefit);
  // Keeps the shift count within 0 to 4; a value of 0 would otherwise shift by -1, which is
  // undefined. Benefit 3 gives 1 << 2 = 4.
  if (n < 1 || n > 5) return 0;
  return 1 << (n - 1);
}

}  // namespace TypeRules
