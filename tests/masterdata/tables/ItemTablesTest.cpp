// The item table and the item growth and slot tables: the figures they give
// and the lookups that take the first matching row in table order.

#include <gmock/gmock.h>

#include "CardToPlayerTables.h"
#include "masterdata/tables/Item_ConstId.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Checks the figures and lookups of the item table and of the tables that hang on it:
// reinforcement, promotion, extraction, sets and bought slots. Most cases start from an item row,
// pass it or its ID to a companion table and compare the result with a sum written out from the
// fixture's columns. Where several rows match, the one stored first wins, so the order of the
// fixture's rows is part of what is tested. A missing companion row shows up as nullptr, an empty
// list or nothing added to a total.
class ItemTablesTest : public CardToPlayerTest {};

TEST_F(ItemTablesTest, TextsAndFixedIds) {
  const DBC_Item* sword = DBC_Item::GetById(3001);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->ItemName(), "영웅의 검");
  EXPECT_EQ(sword->Script(), "영웅이 쓰던 검");
  EXPECT_EQ(DBC_Item::GetById(Item_ConstId::Gold)->ItemName(), "골드");
  for (int32_t id : {Item_ConstId::VPPotion, Item_ConstId::DarkStone, Item_ConstId::Oriharcon,
                     Item_ConstId::RelicBoxPiece, Item_ConstId::HeroStone})
    EXPECT_NE(DBC_Item::GetById(id), nullptr) << id;
  // The label is hidden for particular ids; 7 and 10010, right beside hidden ones, still show it.
  for (int32_t id : {1, 2, 6, 10009}) EXPECT_FALSE(DBC_Item::ShowsGradeLabel(id)) << id;
  for (int32_t id : {0, 7, 3001, 10001, 10010}) EXPECT_TRUE(DBC_Item::ShowsGradeLabel(id)) << id;
}

TEST_F(ItemTablesTest, AHolyStoneGroupsItemIsTheFirstStoredRowOfTheGroup) {
  EXPECT_EQ(RowId(DBC_Item::OfHolyStoneGroup(501)), 5002);  // stored before 5001
  EXPECT_EQ(RowId(DBC_Item::OfHolyStoneGroup(502)), 5003);
  EXPECT_EQ(DBC_Item::OfHolyStoneGroup(599), nullptr);
}

// The third stat counts twice in a total. With the level 2 row the sword has 110, 22 and 6, so its
// attack is 110 + 22 + 2 * 6 = 144. Passing nullptr means no reinforcement and leaves the base
// figures, 130 for the same sword.
TEST_F(ItemTablesTest, TotalsAndStatsAddTheReinforcementRow) {
  const DBC_Item* sword = DBC_Item::GetById(3001);
  const DBC_Item_Reinforcement* level2 = DBC_Item_Reinforcement::Find(*sword, 2);
  ASSERT_NE(level2, nullptr);
  EXPECT_EQ(sword->AttackTotal(nullptr), 100 + 20 + 2 * 5);
  EXPECT_EQ(sword->AttackTotal(level2), 130 + 10 + 2 + 2 * 1);
  EXPECT_EQ(DBC_Item::GetById(3002)->DefenceTotal(nullptr), 40 + 30 + 2 * 10);
  EXPECT_EQ(sword->DefenceTotal(level2), 0);

  std::vector<std::pair<Type_Ability, double>> stats;
  for (const DBC_ItemStat& s : sword->Stats(level2)) stats.emplace_back(s.Ability, s.Value);
  // Base and reinforcement values are already added together here, and stats that come to zero,
  // such as the sword's defence, are left out.
  EXPECT_THAT(stats, ElementsAre(Pair(Type_Ability::PhysicAp, 110), Pair(Type_Ability::MagicAp, 22),
                                 Pair(Type_Ability::SoulAp, 6), Pair(Type_Ability::PhysicCritical, 0.5),
                                 Pair(Type_Ability::MagicCritical, 1.75)));
  EXPECT_THAT(DBC_Item::GetById(7001)->Stats(nullptr), IsEmpty());
}

// Skipped options leave no gap in the result, so an index into it is not the number of the option
// column on the row.
TEST_F(ItemTablesTest, OptionsSkipKindZero) {
  const auto options = DBC_Item::GetById(3001)->Options();
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(static_cast<int32_t>(options[0].Kind), 3);
  EXPECT_EQ(options[0].Value01, 10);
  EXPECT_FLOAT_EQ(options[0].Value02, 0.5f);
  EXPECT_EQ(static_cast<int32_t>(options[1].Kind), 9);
  EXPECT_FLOAT_EQ(options[1].Value02, 1.25f);
  EXPECT_THAT(DBC_Item::GetById(3002)->Options(), IsEmpty());
}

TEST_F(ItemTablesTest, SaleOpeningAndAvatarModels) {
  EXPECT_EQ(DBC_Item::GetById(3001)->SalePrice(7), 840);
  // The product is 12,000,000,000, beyond the 32-bit maximum of 2,147,483,647. The int64_t operand
  // keeps the expected value from overflowing, and SalePrice must multiply in 64 bits as well.
  EXPECT_EQ(DBC_Item::GetById(3001)->SalePrice(100000000), int64_t{120} * 100000000);

  // For boxes, the rewards of one opening may not exceed 10, and the count is capped by the stack
  // too. A result of 0 is possible with boxes in hand, so callers can't assume that at least one
  // opens.
  struct Case {
    int32_t item;
    int32_t stack;
    int32_t atOnce;
  };
  const Case cases[] = {
      {7001, 5, 3},  // 3 boxes yield 9 rewards, 4 would yield 12
      {7001, 2, 2},  // no more than the stack
      {7002, 20, 10},
      {7003, 4, 0},  // one box alone yields more than 10
      {7004, 5, 5},  // card packs, consumables and buffs have no such limit
      {7005, 4, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(DBC_Item::GetById(c.item)->MaxOpenAtOnce(c.stack), c.atOnce) << c.item;

  const DBC_Item* weapon = DBC_Item::GetById(8002);
  EXPECT_EQ(weapon->AvatarModel(Type_AvatarEquipPosition::AvatarWeaponLeft), "A_Weapon_L");
  // Only the left weapon position selects the other model; these positions, the body included,
  // fall back to the right one.
  for (auto p : {Type_AvatarEquipPosition::AvatarWeaponRight, Type_AvatarEquipPosition::AvatarBody,
                 Type_AvatarEquipPosition::AvatarBooster})
    EXPECT_EQ(weapon->AvatarModel(p), "A_Weapon_R");
}

// The ladder is not sorted by level: row 102, for level 2, comes first. Level 0 has no row, which
// is the nullptr case that the totals accept.
TEST_F(ItemTablesTest, ReinforcementRowsMatchKindAndLevelInTableOrder) {
  const DBC_Item* sword = DBC_Item::GetById(3001);
  EXPECT_EQ(RowId(DBC_Item_Reinforcement::Find(*sword, 2)), 102);
  EXPECT_EQ(RowId(DBC_Item_Reinforcement::Find(*sword, 3)), 103);
  EXPECT_EQ(DBC_Item_Reinforcement::Find(*sword, 0), nullptr);
  EXPECT_THAT(RowIds(DBC_Item_Reinforcement::Ladder(*sword)), ElementsAre(102, 101, 103));
  // The same type and grade of another class has its own ladder.
  DBC_Item staff = *sword;
  // Changing Job on a copy is enough to switch ladders, so the match is made on the item's fields
  // and not on its ID.
  staff.Job = 2;
  EXPECT_EQ(RowId(DBC_Item_Reinforcement::Find(staff, 2)), 201);
  EXPECT_THAT(RowIds(DBC_Item_Reinforcement::Ladder(staff)), ElementsAre(201));
}

// A row alone does not make an item promotable: 3002 has one, but its TreeCount of 0 rules it out
// just as a missing row does.
TEST_F(ItemTablesTest, PromotionBranchesFollowTableOrder) {
  EXPECT_THAT(RowIds(DBC_Item_Advancement::Branches(3001)), ElementsAre(12, 11));
  EXPECT_TRUE(DBC_Item_Advancement::IsPromotable(3001));
  EXPECT_FALSE(DBC_Item_Advancement::IsPromotable(3002));  // TreeCount 0
  EXPECT_FALSE(DBC_Item_Advancement::IsPromotable(7001));  // no row
  EXPECT_THAT(DBC_Item_Advancement::GetById(12)->Materials(), ElementsAre(Pair(10005, 10), Pair(10025, 2)));
  EXPECT_THAT(DBC_Item_Advancement::GetById(11)->Materials(), ElementsAre(Pair(10005, 20), Pair(10007, 5)));
}

// Two rows match the sword, and only the first stored is counted, so its share of the gold is 500
// and the total is 1200.
TEST_F(ItemTablesTest, ExtractionSumsTheRowsOfTheChosenItems) {
  EXPECT_EQ(RowId(DBC_Item_Decomposition::Find(*DBC_Item::GetById(3001))), 1);  // stored before 3
  const DBC_Item* chosen[] = {DBC_Item::GetById(3001), DBC_Item::GetById(3002), DBC_Item::GetById(7001)};
  const DBC_ExtractionTotal total = DBC_Item_Decomposition::Total(chosen);
  EXPECT_EQ(total.RequireGold, 500 + 700);  // the box has no row and adds nothing
  EXPECT_EQ(total.RelicpieceCount, 1 + 3);
  EXPECT_EQ(total.OriharconCount, 2 + 5);
  EXPECT_EQ(total.HeroStoneCount, 1);
}

TEST_F(ItemTablesTest, SetStepsUpToTheEquippedPiecesAreActive) {
  ASSERT_NE(DBC_Item_Set::Find(7), nullptr);
  EXPECT_EQ(DBC_Item_Set::Find(7)->SetName(), "영웅 세트");
  EXPECT_EQ(DBC_Item_Set::Find(7)->Setname, "HeroSet");
  std::vector<std::pair<int32_t, bool>> steps;
  // A step is active when its SetCount is at most the number of equipped pieces; steps beyond that
  // are still listed, marked inactive.
  for (const DBC_ItemSetStep& s : DBC_Item_Set::Steps(7, 3)) steps.emplace_back(s.Row->SetCount, s.Active);
  // The step for 6 pieces has no row and is skipped.
  EXPECT_THAT(steps, ElementsAre(Pair(2, true), Pair(3, true), Pair(4, false), Pair(5, false)));
  for (const DBC_ItemSetStep& s : DBC_Item_Set::Steps(7, 0)) EXPECT_FALSE(s.Active);
  const DBC_ItemOption bonus = DBC_Item_Set::FindStep(7, 3)->Option();
  EXPECT_EQ(bonus.Value01, 30);
  EXPECT_FLOAT_EQ(bonus.Value02, 3.5f);
  EXPECT_THAT(DBC_Item_Set::Steps(9, 6), IsEmpty());
}

// A step qualifies when its slot count is strictly above the slots bought, so 10 bought weapon
// slots move on to the 200 step. On the Protection tab the larger step is stored first and hides
// the 10-slot one, giving 250 at both 0 and 10. A tab without steps returns nullptr, the same as
// one at its limit.
TEST_F(ItemTablesTest, SlotPricesComeFromTheFirstStepAboveTheBoughtSlots) {
  struct Case {
    Type_ItemInven tab;
    int32_t bought;
    int32_t price;  // -1: at the limit
  };
  const Case cases[] = {
      {Type_ItemInven::Weapon, 0, 100},     {Type_ItemInven::Weapon, 10, 200},
      {Type_ItemInven::Weapon, 25, 300},    {Type_ItemInven::Weapon, 30, -1},
      {Type_ItemInven::Protection, 0, 250},  // stored before the 10-slot step: no sorting
      {Type_ItemInven::Protection, 10, 250}, {Type_ItemInven::Protection, 20, -1},
      {Type_ItemInven::Avatar, 0, -1},
  };
  for (const Case& c : cases) {
    const DBC_Item_InvenSlot* step = DBC_Item_InvenSlot::NextStep(c.tab, c.bought);
    EXPECT_EQ(step ? step->CrystalCount : -1, c.price) << static_cast<int>(c.tab) << " " << c.bought;
  }
  EXPECT_EQ(DBC_Item_StorageSlot::NextStep(0)->CrystalCount, 50);  // row 1 is of another kind
  EXPECT_EQ(DBC_Item_StorageSlot::NextStep(10)->CrystalCount, 60);
  EXPECT_EQ(DBC_Item_StorageSlot::NextStep(20), nullptr);
}

}  // namespace
