// The monster, NPC and player tables: their rules, the formula constants of
// the tutorial's combat, and the lookups that take the first matching row in
// table order.

#include <gmock/gmock.h>

#include <cmath>

#include "CardToPlayerTables.h"
#include "masterdata/tables/DBC_StageFields.h"
#include "masterdata/types/Type_UIGameString.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Nothing is added to CardToPlayerTest; its data set serves every test here, so changing a row
// there can move the ids and orders expected below.
class UnitTablesTest : public CardToPlayerTest {};

TEST_F(UnitTablesTest, MonsterNamesAndSpells) {
  const DBC_Monster* golem = DBC_Monster::GetById(2001);
  ASSERT_NE(golem, nullptr);
  EXPECT_EQ(golem->MonName(), "골렘");
  EXPECT_EQ(golem->SubName(), "바위의 수호자");
  EXPECT_FLOAT_EQ(golem->Scale, 2.0f);
  EXPECT_THAT(golem->SpellIds(), ElementsAre(21001, 21002, 22005));
  EXPECT_THAT(DBC_Monster::GetById(2002)->SpellIds(), ElementsAre(21001, 21003, 22001, 22003));
  // A monster without spells gives an empty list, not a list of zeros.
  EXPECT_THAT(DBC_Monster::GetById(2004)->SpellIds(), IsEmpty());
  EXPECT_EQ(DBC_Monster::GetById(2004)->Prefab, "");
}

TEST_F(UnitTablesTest, FormulaConstantsOfAMonsterKind) {
  // The constants are keyed by the monster's kind, not by its id, so the kind is read from row
  // 2002 first.
  const DBC_FormulaConstants normal = DBC_FormulaConstants::OfMonsterType(DBC_Monster::GetById(2002)->MonsterType);
  EXPECT_FLOAT_EQ(normal.AccuracyMin, 0.4f);
  EXPECT_FLOAT_EQ(normal.AccuracyMax, 95);
  EXPECT_FLOAT_EQ(normal.AccuracyBasic, 0.8f);
  EXPECT_FLOAT_EQ(normal.AvoMin, 0.2f);
  EXPECT_FLOAT_EQ(normal.AccuracyConstant, 1.25f);
  EXPECT_FLOAT_EQ(normal.CriticalMax, 50);
  EXPECT_FLOAT_EQ(normal.CriticalDamageMax, 200);
  EXPECT_FLOAT_EQ(normal.SoulDamageMax, 100);
  EXPECT_FLOAT_EQ(normal.DamageConstant, 10);
  EXPECT_FLOAT_EQ(normal.ProtectConstant, 200);
  EXPECT_FLOAT_EQ(normal.AggroConstant, 5);

  EXPECT_FLOAT_EQ(normal.CriticalChancePercent(100), 7);  // 100 × 50 / 1000 + 2
  EXPECT_FLOAT_EQ(normal.SoulShare(5), 0.5f);             // 5 × 100 / 1000
  EXPECT_FLOAT_EQ(normal.DefenceRate(100, 10), 0.4f);     // 200 / (200 + 200 + 10 × 10)
  // Without defence the numerator is 0, so the level term in the divisor makes no difference.
  EXPECT_FLOAT_EQ(normal.DefenceRate(0, 10), 0);
  // A huge defence outweighs the constants in the divisor and the quotient nears 1; the result is
  // held at 0.7.
  EXPECT_FLOAT_EQ(normal.DefenceRate(100000, 1), 0.7f);

  // A kind without a row: every constant 0, a flat 2 per cent critical chance.
  const DBC_FormulaConstants elite = DBC_FormulaConstants::OfMonsterType(2);
  // With CriticalMax 0 the product drops out: 500 × 0 / 1000 + 2 = 2.
  EXPECT_FLOAT_EQ(elite.CriticalChancePercent(500), 2);
  EXPECT_FLOAT_EQ(elite.AggroConstant + elite.AccuracyMax + elite.CriticalDamageMax + elite.ProtectConstant, 0);

  // Both divisor constants 0: any defence gives the full 0.7, none gives 0
  // rather than the 0 / 0 of the formula.
  const DBC_FormulaConstants raid = DBC_FormulaConstants::OfMonsterType(4);
  EXPECT_FLOAT_EQ(raid.DefenceRate(50, 30), 0.7f);
  EXPECT_FLOAT_EQ(raid.DefenceRate(0, 30), 0);
  // No row, no defence and level 0 would also be 0 / 0, and a NaN would spread through any damage
  // computed from it.
  EXPECT_FALSE(std::isnan(elite.DefenceRate(0, 0)));
}

TEST_F(UnitTablesTest, APlayersConstantsComeFromTheFirstRowOfItsClass) {
  const DBC_FormulaConstants magician = DBC_FormulaConstants::Of(DBC_Player::OfJob(Type_Job::Magician));
  EXPECT_FLOAT_EQ(magician.CriticalMax, 40);
  EXPECT_FLOAT_EQ(magician.ProtectConstant, 180);
  EXPECT_FLOAT_EQ(magician.AccuracyMax, 80);
  // The same formula with the Magician's own maximum: 50 × 40 / 1000 + 2 = 4.
  EXPECT_FLOAT_EQ(magician.CriticalChancePercent(50), 4);
  // The cast gives the null pointer a row type so that the player form of Of is called; a missing
  // player row yields constants of 0 instead of a crash.
  EXPECT_FLOAT_EQ(DBC_FormulaConstants::Of(static_cast<const DBC_Player*>(nullptr)).SoulDamageMax, 0);
}

// FindByStageField matches a stage only in the column of the given difficulty, and
// DBC_DifficultyOfField goes the other way, from a row and a stage to the difficulty, with nullopt
// for a stage the row does not name.
TEST_F(UnitTablesTest, NpcsByStageListAndMonsterBookInTableOrder) {
  EXPECT_EQ(RowId(DBC_Npc::FindByStageField(10011, Type_DifficultyBattle::Normal)), 60002);  // stored first
  EXPECT_EQ(RowId(DBC_Npc::FindByStageField(10016, Type_DifficultyBattle::Hard)), 60001);
  EXPECT_EQ(RowId(DBC_Npc::FindByStageField(10015, Type_DifficultyBattle::Hell)), 60002);
  // Stage 10015 is known, but as a Hell stage, so asking for it as Hard finds nothing.
  EXPECT_EQ(DBC_Npc::FindByStageField(10015, Type_DifficultyBattle::Hard), nullptr);
  // Stage 0 with no difficulty must not match rows whose stage columns are unset.
  EXPECT_EQ(DBC_Npc::FindByStageField(0, Type_DifficultyBattle::None), nullptr);
  // The ids are deliberately not ascending: the list keeps the order of the table.
  EXPECT_THAT(RowIds(DBC_Npc::ListedNpcs()), ElementsAre(50003, 50002, 50001, 50004));
  EXPECT_THAT(RowIds(DBC_Npc::MonsterBookNpcs()), ElementsAre(60002, 60005));

  const DBC_Npc* gate = DBC_Npc::GetById(60002);
  EXPECT_EQ(gate->NPCName(), "문지기");
  EXPECT_EQ(gate->SubName(), "사막의 파수꾼");
  EXPECT_EQ(gate->FieldName(), "문지기 이름판");
  EXPECT_EQ(gate->OpenFiedID, 1001);
  EXPECT_EQ(DBC_DifficultyOfField(*gate, 10014), Type_DifficultyBattle::Hard);
  const DBC_Npc_Portal* portal = DBC_Npc_Portal::GetById(70001);
  EXPECT_EQ(portal->PortalName(), "사막 관문");
  EXPECT_EQ(DBC_DifficultyOfField(*portal, 10015), Type_DifficultyBattle::Hell);
  EXPECT_EQ(DBC_DifficultyOfField(*portal, 90011), std::nullopt);
}

TEST_F(UnitTablesTest, ButtonsAndPanelsTakeTheFirstRowPerNpcAndState) {
  const DBC_Npc_Button* button = DBC_Npc_Button::FindByNpc(DBC_Npc::kRelicBoxShop);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->ID, 3);
  EXPECT_EQ(button->FieldBTN(), "유물 상점");
  EXPECT_EQ(DBC_Npc_Button::FindByNpc(DBC_Npc::kCardMaking), nullptr);

  const auto entries = DBC_Npc_Contents::PanelEntries(DBC_Npc::kCardMaking);
  // Order matters here, since the entries are read by index below: row 5 comes before row 3.
  EXPECT_THAT(RowIds(entries), ElementsAre(5, 3));
  EXPECT_EQ(entries[0]->NpcAni, "Talk");
  EXPECT_FALSE(entries[0]->NamesCharacter());
  EXPECT_TRUE(entries[1]->NamesCharacter());
  EXPECT_THAT(RowIds(DBC_Npc_Contents::PanelEntries(DBC_Npc::kRelicBoxShop)), ElementsAre(4));
  EXPECT_THAT(DBC_Npc_Contents::PanelEntries(DBC_Npc::kAttributeChange), IsEmpty());
}

// Products separates two kinds of nothing: an NPC type that has a shop but no rows for the tab
// gives an empty list without a log line, while a type that has no shop gives nullopt and a
// warning.
TEST_F(UnitTablesTest, ShopProductsSortStablyByTabOrder) {
  // Rows with equal tab order keep their table order, which a sort that is not stable could change
  // from run to run or between libraries.
  EXPECT_THAT(RowIds(*DBC_NPC_ShopSecret::Products(Type_NPC::NPC_RelictBox, 0)), ElementsAre(101, 103, 102));
  EXPECT_THAT(RowIds(*DBC_NPC_ShopSecret::Products(Type_NPC::NPC_SecretShop, 1)), ElementsAre(201, 202));
  EXPECT_THAT(RowIds(*DBC_NPC_ShopSecret::Products(Type_NPC::NPC_SecretShop, 2)), ElementsAre(203));
  EXPECT_THAT(*DBC_NPC_ShopSecret::Products(Type_NPC::NPC_SecretShop, 3), IsEmpty());
  EXPECT_THAT(RowIds(*DBC_NPC_ShopSecret::Products(Type_NPC::NPC_Adamantium, 7)), ElementsAre(301));
  // Has to stand before the lookup for NPC_CardMaking, which logs this very warning.
  EXPECT_FALSE(Warned("Wrong Type come in"));
  EXPECT_EQ(DBC_NPC_ShopSecret::Products(Type_NPC::NPC_CardMaking, 0), std::nullopt);
  EXPECT_TRUE(Warned("Wrong Type come in"));
}

// PurchaseLimit walks the limit columns in a fixed order and returns the first that is not 0,
// together with the text that describes it. IsSoldOut compares the number already bought with that
// limit.
TEST_F(UnitTablesTest, TheLimitLineTakesTheFirstNonZeroLimit) {
  const DBC_NPC_ShopSecret* potion = DBC_NPC_ShopSecret::GetById(202);
  EXPECT_EQ(potion->ProductName(), "활력 물약 묶음");
  EXPECT_EQ(potion->NoticeScript(), "이번 달 한정");
  EXPECT_EQ(potion->DetailScript(), "활력을 채워 줍니다");
  const auto monthly = potion->PurchaseLimit();
  ASSERT_TRUE(monthly.has_value());
  EXPECT_EQ(monthly->Text, Type_UIGameString::NPCStore_SecretShop_LimitMonthly);  // before the account limit
  EXPECT_EQ(monthly->Limit, 3);
  EXPECT_FALSE(potion->IsSoldOut(2));
  // Sold out starts at the limit itself: 2 of 3 bought still leaves one, 3 of 3 leaves none.
  EXPECT_TRUE(potion->IsSoldOut(3));
  const auto perCharacter = DBC_NPC_ShopSecret::GetById(201)->PurchaseLimit();
  ASSERT_TRUE(perCharacter.has_value());
  EXPECT_EQ(perCharacter->Text, Type_UIGameString::NPCStore_SecretShop_LimitChar);
  EXPECT_EQ(perCharacter->Limit, 2);
  EXPECT_EQ(DBC_NPC_ShopSecret::GetById(203)->PurchaseLimit(), std::nullopt);
  // Without a limit no number of purchases sells the product out.
  EXPECT_FALSE(DBC_NPC_ShopSecret::GetById(203)->IsSoldOut(1000));
}

TEST_F(UnitTablesTest, PlayerRowsSpeedsModelsAndPortraits) {
  EXPECT_EQ(RowId(DBC_Player::OfJob(Type_Job::Warrior)), 7);  // stored before row 1
  EXPECT_EQ(RowId(DBC_Player::OfJob(Type_Job::Magician)), 2);
  EXPECT_EQ(DBC_Player::OfJob(Type_Job::None), nullptr);
  // Row 1 is fetched by key because OfJob(Warrior) would return row 7.
  const DBC_Player* warrior = DBC_Player::GetById(1);
  ASSERT_NE(warrior, nullptr);
  EXPECT_EQ(warrior->JobScript(), "검과 방패의 전사");
  EXPECT_FLOAT_EQ(warrior->DefaultMoveSpeed(true), 7.0f);
  EXPECT_FLOAT_EQ(warrior->DefaultMoveSpeed(false), 5.5f);
  EXPECT_THAT(DBC_Player::GetById(2)->NormalAttacks(), ElementsAre(31001, 31002, 31003));
  EXPECT_EQ(warrior->NormalAttacks().size(), 8u);

  // A null item means no avatar is worn, so the model comes from the player row; each hand has its
  // own.
  EXPECT_EQ(warrior->AvatarModel(Type_AvatarEquipPosition::AvatarWeaponRight, nullptr), "W_Sword");
  EXPECT_EQ(warrior->AvatarModel(Type_AvatarEquipPosition::AvatarWeaponLeft, nullptr), "W_Shield");
  EXPECT_EQ(warrior->AvatarModel(Type_AvatarEquipPosition::AvatarBody, nullptr), "W_Body");
  // The player row has no booster model to fall back on, so the name is empty.
  EXPECT_EQ(warrior->AvatarModel(Type_AvatarEquipPosition::AvatarBooster, nullptr), "");
  const DBC_Item* avatarWeapon = DBC_Item::GetById(8002);
  // A worn avatar item replaces the default, and the left hand takes the item's left model.
  EXPECT_EQ(warrior->AvatarModel(Type_AvatarEquipPosition::AvatarWeaponLeft, avatarWeapon), "A_Weapon_L");

  const DBC_Item* body = DBC_Item::GetById(8001);  // no circular portrait of its own
  // The fallback is decided for each shape separately: the same item lacks a circular portrait and
  // takes the player's, yet supplies its own square one below.
  EXPECT_EQ(warrior->Portrait(body, true), "w_circle");
  EXPECT_EQ(warrior->Portrait(body, false), "avatar_square_01");
  EXPECT_EQ(warrior->Portrait(avatarWeapon, true), "avatar_circle_02");
  EXPECT_EQ(warrior->Portrait(nullptr, false), "w_square");
}

TEST_F(UnitTablesTest, LevelRowsAndSlotPricesTakeTheFirstMatch) {
  // Level 5 of the Magician is stored before that of the Warrior.
  EXPECT_EQ(DBC_Player_LevelAbility::Find(Type_Job::Warrior, 5)->CardCount, 10);
  // Without a job the first level 5 row counts, which is the Magician's.
  EXPECT_EQ(DBC_Player_LevelAbility::FindByLevel(5)->ShuffleMax, 3);
  EXPECT_EQ(DBC_Player_LevelAbility::Find(Type_Job::Assassin, 5), nullptr);
  EXPECT_EQ(DBC_Player_LevelAbility::FindByLevel(7), nullptr);

  // The sum covers the levels strictly below the given one, so level 1 has nothing to add.
  EXPECT_EQ(DBC_Player_LevelEXP::ExpBelowLevel(1), 0);
  EXPECT_EQ(DBC_Player_LevelEXP::ExpBelowLevel(3), 100 + 250);
  // A level beyond the table adds up the rows there are: 1450 in total.
  EXPECT_EQ(DBC_Player_LevelEXP::ExpBelowLevel(99), 100 + 250 + 400 + 700);
  EXPECT_EQ(DBC_Player_LevelEXP::GetById(2)->RequireEXP, 250);

  // Two slots open: slot 2 prices the next one; after the purchase the
  // server's count 3 names the same slot (3 - 1) for the report.
  EXPECT_EQ(DBC_Player_SlotPrice::FindBySlot(2)->PriceCrystal, 300);
  EXPECT_EQ(DBC_Player_SlotPrice::FindBySlot(3 - 1), DBC_Player_SlotPrice::FindBySlot(2));
  // Slots have no number 0, so a count of 1 turned into a slot by the subtraction above prices
  // nothing.
  EXPECT_EQ(DBC_Player_SlotPrice::FindBySlot(0), nullptr);
}

}  // namespace
