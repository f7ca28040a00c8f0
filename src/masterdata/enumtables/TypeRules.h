#pragma once
// Rules that follow from the values of the master-data enumerations alone: which
// loading page a field kind leads to (startup/ModeTypeRules.h adds the game
// modes), how item categories, slots,
// boxes and delivery routes map onto inventory tabs, and the membership benefit
// flags. Pure functions of their arguments; they log nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "masterdata/types/Type_ItemInven.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_Loading.h"
#include "masterdata/types/Type_MembershipBenefit.h"
#include "masterdata/types/Type_ProvideRoute.h"

namespace TypeRules {

// The loading page shown while a field of this kind is entered.
Type_Loading LoadingTypeOfField(Type_Field fieldType);

// The inventory tab an item of this category lands in: categories 1 to 4 the
// tab of the same number, every other category the Consumable tab.
Type_ItemInven InvenTypeOfCategory(Type_ItemCategory category);

// Weapon, Protection, Accessory, Avatar and Holystone items can be equipped.
bool IsEquippableCategory(Type_ItemCategory category);
// Weapon, Protection, Accessory and Avatar items are worn gear: they belong to
// equipment sets and have forge pages.
bool IsGearCategory(Type_ItemCategory category);

// The category whose pieces fill an equipment slot (for reinforcement and stat
// totals): Weapon for 1 and 13, Protection for 2 to 7 and 14, Accessory for 8 to
// 12 and 15, None for any other slot.
Type_ItemCategory CategoryOfEquipSlot(Type_EquipSlot slot);

// The inventory tabs a random box of this item type fills when opened (empty
// for any other type): their free room is checked before the box is opened.
std::vector<Type_ItemInven> InvenTypesFilledByBox(Type_Item boxType);

// The item inventory whose free slots a purchase delivered by this route needs;
// None for the routes that need no item inventory (mail, goods, the combined
// weapon-and-protection route, and the card route, which checks the card
// collection instead).
Type_ItemInven InvenTypeOfProvideRoute(Type_ProvideRoute route);

// The bit of a benefit in the chosen-benefit mask and the membership request:
// 2 to the power n-1 for benefit n of 1 to 5, 0 for any other value.
int32_t BenefitFlag(Type_MembershipBenefit benefit);

}  // namespace TypeRules
