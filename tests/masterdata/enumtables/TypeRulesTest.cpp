/*
 * Checks fixed mappings between enumerations, and the reading of colour codes, by comparing each
 * result with a literal expected value. No database or fixture is involved, so the tests share no
 * state and can run in any order. Besides ordinary values they pass in None, Max, absent fields
 * and malformed text, which pins down what a caller gets when there is no real answer: None, an
 * empty list, 0 or nullopt.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/HexColor.h"
#include "masterdata/enumtables/TypeRules.h"
#include "startup/ModeTypeRules.h"
#include "startup/eModeType.h"

namespace {

struct FieldCase {
  Type_Field field;
  // Empty when the field kind has no game mode of its own; the loading page is given in either
  // case.
  std::optional<eModeType> mode;
  Type_Loading loading;
};

}  // namespace

TEST(TypeRules, AFieldKindDecidesTheGameModeAndTheLoadingPage) {
  const FieldCase cases[] = {
      {Type_Field::WorldField, eModeType::OpenField, Type_Loading::ScenarioLoading},
      {Type_Field::BattleField, eModeType::BattleField, Type_Loading::CardLoading},
      {Type_Field::RaidField, eModeType::RaidField, Type_Loading::Tiploading},
      {Type_Field::TrainField, eModeType::TrainField, Type_Loading::Tiploading},
      {Type_Field::PVPField, eModeType::PVPField, Type_Loading::PVPLoading},
      {Type_Field::ArenaField, eModeType::ArenaField, Type_Loading::ArenaLoading},
      {Type_Field::WeekdayField, eModeType::WeekdayField, Type_Loading::Tiploading},
      {Type_Field::ScrimmageField, std::nullopt, Type_Loading::Tiploading},
      {Type_Field::GuildBattleField, std::nullopt, Type_Loading::Tiploading},
      {Type_Field::TutorialField, std::nullopt, Type_Loading::Tiploading},
      {Type_Field::None, std::nullopt, Type_Loading::Tiploading},
      {static_cast<Type_Field>(12), std::nullopt, Type_Loading::Tiploading},
  };
  // One row drives both lookups. A kind without a mode, such as TutorialField, still gets a page,
  // Tiploading, and so does the raw value 12.
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(ToString(c.field));
    EXPECT_EQ(TypeRules::ModeTypeOfField(c.field), c.mode);
    EXPECT_EQ(TypeRules::LoadingTypeOfField(c.field), c.loading);
  }
}

TEST(TypeRules, CharacterSelectionAndFieldlessChangesPickTheirOwnPage) {
  // The mode wins over the field here: ArenaField alone would give ArenaLoading. For the other
  // modes checked below the field decides, and without a field the page is Tiploading.
  EXPECT_EQ(TypeRules::LoadingTypeOfModeChange(eModeType::CharacterSelect, Type_Field::ArenaField),
            Type_Loading::ScenarioLoading);
  EXPECT_EQ(TypeRules::LoadingTypeOfModeChange(eModeType::OpenField, std::nullopt), Type_Loading::Tiploading);
  EXPECT_EQ(TypeRules::LoadingTypeOfModeChange(eModeType::PVPField, Type_Field::PVPField), Type_Loading::PVPLoading);
}

TEST(TypeRules, ItemCategoriesSlotsAndBoxesMapOntoInventoryTabs) {
  EXPECT_EQ(TypeRules::InvenTypeOfCategory(Type_ItemCategory::UtilityItem), Type_ItemInven::Consumable);
  EXPECT_EQ(TypeRules::InvenTypeOfCategory(Type_ItemCategory::Avatar), Type_ItemInven::Avatar);
  // A holy stone lies in the Consumable tab and is equippable nonetheless, so the tab does not
  // tell whether an item can be worn.
  EXPECT_EQ(TypeRules::InvenTypeOfCategory(Type_ItemCategory::Holystone), Type_ItemInven::Consumable);
  EXPECT_TRUE(TypeRules::IsEquippableCategory(Type_ItemCategory::Holystone));
  EXPECT_FALSE(TypeRules::IsEquippableCategory(Type_ItemCategory::Box));

  // Avatar slots answer with the ordinary category, Weapon or Protection, and not with Avatar.
  EXPECT_EQ(TypeRules::CategoryOfEquipSlot(Type_EquipSlot::AvatarWeapon), Type_ItemCategory::Weapon);
  EXPECT_EQ(TypeRules::CategoryOfEquipSlot(Type_EquipSlot::AvatarBody), Type_ItemCategory::Protection);
  EXPECT_EQ(TypeRules::CategoryOfEquipSlot(Type_EquipSlot::Charm), Type_ItemCategory::Accessory);
  EXPECT_EQ(TypeRules::CategoryOfEquipSlot(Type_EquipSlot::Max), Type_ItemCategory::None);

  using V = std::vector<Type_ItemInven>;
  // Vectors compare element by element, so the order of the tabs counts as well.
  EXPECT_EQ(TypeRules::InvenTypesFilledByBox(Type_Item::RandomAccBox),
            (V{Type_ItemInven::Accessory, Type_ItemInven::Consumable}));
  EXPECT_EQ(TypeRules::InvenTypesFilledByBox(Type_Item::RandomEquBox),
            (V{Type_ItemInven::Weapon, Type_ItemInven::Protection}));
  EXPECT_EQ(TypeRules::InvenTypesFilledByBox(Type_Item::FixedBox), V{});
}

TEST(TypeRules, OnlyItemRoutesNeedFreeInventorySlots) {
  EXPECT_EQ(TypeRules::InvenTypeOfProvideRoute(Type_ProvideRoute::RawMaterialInventory), Type_ItemInven::Consumable);
  EXPECT_EQ(TypeRules::InvenTypeOfProvideRoute(Type_ProvideRoute::AvatarInventory), Type_ItemInven::Avatar);
  // These routes answer None, even those with an inventory in their name, so a caller has no tab
  // to check for free slots.
  for (Type_ProvideRoute free : {Type_ProvideRoute::None, Type_ProvideRoute::Mail,
                                 Type_ProvideRoute::WeaponProtectionInventory, Type_ProvideRoute::CardInventory,
                                 Type_ProvideRoute::GoodsInventory, Type_ProvideRoute::Max}) {
    EXPECT_EQ(TypeRules::InvenTypeOfProvideRoute(free), Type_ItemInven::None) << ToString(free);
  }
}

TEST(TypeRules, BenefitNIsBitNMinusOne) {
  // Benefit n sets bit n - 1: the third gives 1 << 2 = 4, the fifth 1 << 4 = 16. None and Max give
  // 0, a mask that matches no benefit.
  EXPECT_EQ(TypeRules::BenefitFlag(Type_MembershipBenefit::StatPlus), 1);
  EXPECT_EQ(TypeRules::BenefitFlag(Type_MembershipBenefit::OneCardPlus), 4);
  EXPECT_EQ(TypeRules::BenefitFlag(Type_MembershipBenefit::VipAttendance), 16);
  EXPECT_EQ(TypeRules::BenefitFlag(Type_MembershipBenefit::None), 0);
  EXPECT_EQ(TypeRules::BenefitFlag(Type_MembershipBenefit::Max), 0);
}

TEST(HexColor, SixDigitsGiveRedGreenBlueWithFullAlpha) {
  EXPECT_EQ(ParseHexColor("FF0000"), engine::Color32(255, 0, 0, 255));
  // Eight digits are accepted, but the last two are dropped: AA does not become the alpha, which
  // stays 255.
  EXPECT_EQ(ParseHexColor("00FF00AA"), engine::Color32(0, 255, 0, 255));
  EXPECT_EQ(ParseHexColor("1a2B3c"), engine::Color32(0x1a, 0x2b, 0x3c, 255));
  EXPECT_EQ(ParseHexColor(""), std::nullopt);
  EXPECT_EQ(ParseHexColor("FF00"), std::nullopt);
  EXPECT_EQ(ParseHexColor("GG0000"), std::nullopt);
  // Six characters long, so the length fits; it is refused because '#' is not a hexadecimal digit.
  EXPECT_EQ(ParseHexColor("#FF000"), std::nullopt);
}
