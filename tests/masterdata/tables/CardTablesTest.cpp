// The card table and the card growth tables: texts, tags, and the lookups that
// take the first matching row in table order.

#include <gmock/gmock.h>

#include "CardToPlayerTables.h"
#include "account/DPLocale.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "masterdata/tables/DBC_Spell.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CardTablesTest : public CardToPlayerTest {};

// The level suffix starts at 2: level 1 shows the plain name, level 3 adds " +3".
TEST_F(CardTablesTest, CardTextsFollowTheLanguageAndTheNameShowsTheLevelFromTwo) {
  const DBC_Card* level3 = DBC_Card::GetById(1001003);
  const DBC_Card* level1 = DBC_Card::GetById(1001001);
  ASSERT_NE(level3, nullptr);
  ASSERT_NE(level1, nullptr);
  EXPECT_EQ(level3->CardName(), "화염구");
  EXPECT_EQ(level3->CardDefinition(), "적 하나에게 불꽃 피해");
  EXPECT_EQ(level3->CardDefShort(), "화염 피해");
  EXPECT_EQ(level3->Script(), "불덩이를 던져 {0:Spell.Dmg01.Float1}의 피해를 줍니다.");
  EXPECT_EQ(level1->NameWithLevel(), "화염구");
  EXPECT_EQ(level3->NameWithLevel(), "화염구 +3");
  EXPECT_EQ(DBC_Card::GetById(1002009)->NameWithLevel(), "서리 화살 +9");
  // Key 0: no text, and no warning for it.
  EXPECT_EQ(DBC_Card::GetById(1003001)->CardName(), "");
  EXPECT_EQ(DBC_Card::GetById(1002009)->Script(), "");
  // Cards with empty texts were read just above, so this shows that key 0 is not treated as a
  // failed lookup.
  EXPECT_FALSE(Warned("Find Fail"));

  GLocalizeMgr::Get()->ChangeLanguage(DPLocale::EN_US);
  // The row pointers fetched before the switch are read again: their texts follow the current
  // language without the rows being looked up anew.
  EXPECT_EQ(level3->NameWithLevel(), "Fireball +3");
  EXPECT_EQ(level1->CardDefShort(), "Fire damage");
}

TEST_F(CardTablesTest, EffectLinesSkipKindZero) {
  // Slots whose kind is zero are left out, so the list can be shorter than the number of slots,
  // and it is empty for a card without effects.
  const auto lines = DBC_Card::GetById(1001003)->EffectLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Kind, Type_CardEffect::Attack);
  EXPECT_EQ(*lines[0].Text, "피해 {0:Spell.Dmg01.Float1}");
  EXPECT_EQ(lines[1].Kind, Type_CardEffect::Range);
  EXPECT_EQ(*lines[1].Text, "범위 {0:Spell.Radius.Meter}");
  EXPECT_EQ(DBC_Card::GetById(1001001)->EffectLines().back().Kind, Type_CardEffect::Probability);
  EXPECT_THAT(DBC_Card::GetById(1002009)->EffectLines(), IsEmpty());
}

// The text is cut at its dots into at most three parts; a fourth, like "extra", is dropped.
// Missing parts stay empty, and an empty middle part keeps its place, so "Spell..Meter" has no
// field but still has the option "Meter". IsSpell needs the exact name, so "spell" does not count.
TEST(CardTextTag, SplitsIntoTableFieldAndOption) {
  struct Case {
    const char* text;
    const char* table;
    const char* field;
    const char* option;
    bool spell;
  };
  const Case cases[] = {
      {"Spell.Dmg01.Float1", "Spell", "Dmg01", "Float1", true},
      {"Spell.Dmg01", "Spell", "Dmg01", "", true},
      {"Spell.AuraValue01.Percent.extra", "Spell", "AuraValue01", "Percent", true},
      {"Item_HolyStone.Dmg01.Float1", "Item_HolyStone", "Dmg01", "Float1", false},
      {"spell.Dmg01", "spell", "Dmg01", "", false},
      {"", "", "", "", false},
      {"Spell..Meter", "Spell", "", "Meter", true},
  };
  for (const Case& c : cases) {
    const DBC_CardTextTag tag = DBC_CardTextTag::Parse(c.text);
    EXPECT_EQ(tag.Table, c.table) << c.text;
    EXPECT_EQ(tag.Field, c.field) << c.text;
    EXPECT_EQ(tag.Option, c.option) << c.text;
    EXPECT_EQ(tag.IsSpell(), c.spell) << c.text;
  }
  // The absent option leaves nothing after "Tag3 : ", so the text ends in a space.
  EXPECT_EQ(DBC_CardTextTag::Parse("Monster.Level").UndefinedText(),
            "[ Undefined ] Tag1 : Monster, Tag2 : Level, Tag3 : ");
}

TEST_F(CardTablesTest, SpellTagsReadTheSpellOfTheCardsOwnIdPlusItsGroupsHolyStones) {
  // The spell and holy-stone tables come with their own fixture; the rows
  // here are those of the fixture's cards.
  InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/guild_mission_holystone.sql",
                     "masterdata/quest_spell_reward_store.sql", "masterdata/content_cards.sql"},
                    "INSERT INTO \"Spell\" (\"ID\", \"Dmg01\", \"Radius\") VALUES (1001003, 120.5, 3), (11001, 999, 9);"
                    "INSERT INTO \"Item_HolyStone\" (\"ID\", \"HolyStoneGroupID\", \"Dmg01\", \"Radius\") VALUES"
                    " (5901, 1001, 5, 0.5), (5902, 1001, 7, 0), (5903, 1002, 100, 0);");
  const DBC_Card* card = DBC_Card::GetById(1001003);
  ASSERT_NE(card, nullptr);
  const DBC_Spell* spell = card->TagSpell();
  ASSERT_NE(spell, nullptr);
  EXPECT_EQ(spell->ID, card->ID);  // not the SpellID 11001
  const DBC_CardTextTag tag = DBC_CardTextTag::Parse("Spell.Dmg01.Float1");
  // The fallback of -1 makes a missing value fail the comparison with 120.5.
  EXPECT_FLOAT_EQ(spell->GetValueByName(tag.Field).value_or(-1), 120.5f);
  EXPECT_EQ(DBC_Card::GetById(1001001)->TagSpell(), nullptr);  // no spell row of that id

  // The stones are passed out of ID order with the foreign one in the middle, so the sum must pass
  // over it and go on. Counting it would give 112 instead of 12.
  const DBC_Item_HolyStone* equipped[] = {DBC_Item_HolyStone::GetById(5901), DBC_Item_HolyStone::GetById(5903),
                                          DBC_Item_HolyStone::GetById(5902)};
  EXPECT_FLOAT_EQ(card->HolyStoneBonus(equipped, "Dmg01"), 5 + 7);  // 5903 is of another group
  EXPECT_FLOAT_EQ(card->HolyStoneBonus(equipped, "Radius"), 0.5f);
  EXPECT_FLOAT_EQ(card->HolyStoneBonus({}, "Dmg01"), 0);
  // This has to come before the unknown column is read, because that read logs the very warning
  // looked for.
  EXPECT_FALSE(Warned("Property is wrong"));
  EXPECT_FLOAT_EQ(card->HolyStoneBonus(equipped, "NoSuchColumn"), 0);
  EXPECT_TRUE(Warned("Property is wrong"));
}

TEST_F(CardTablesTest, RecipeTablesWithoutKeyAnswerSingleReadsByTheirId) {
  // The store reads a table without a declared key by its ID column too, so a
  // single read before the full load is already the row of that id.
  EXPECT_EQ(RowId(DBC_Card_Awakening::GetById(1)), 1);
  EXPECT_EQ(DBC_Card_Awakening::GetById(999), nullptr);
  EXPECT_EQ(RowId(DBC_Card_Making::GetById(14)), 14);
  // The single reads above ran before the full load. The count brings in the whole table, and the
  // same reads are then repeated to show that both ways give the same rows.
  EXPECT_EQ(DBC_Card_Awakening::RawCount(), 3);
  EXPECT_EQ(DBC_Card_Making::RawCount(), 5);
  EXPECT_EQ(RowId(DBC_Card_Awakening::GetById(1)), 1);
  EXPECT_EQ(RowId(DBC_Card_Making::GetById(14)), 14);
  EXPECT_EQ(DBC_Card_Awakening::GetById(999), nullptr);
  // Lookups by card.
  EXPECT_EQ(DBC_Card_Awakening::FindByMaterialCard(1002009)->ResultCardID, 1102001);
  EXPECT_EQ(RowId(DBC_Card_Awakening::FindByResultCard(1101001)), 1);  // stored before row 2
  EXPECT_EQ(DBC_Card_Awakening::FindByMaterialCard(1001001), nullptr);
}

TEST_F(CardTablesTest, MakingListsKeepTableOrderAndADuplicateResultDisablesMaking) {
  // Row 12 comes before row 10 because the list keeps the stored order and does not sort by ID.
  EXPECT_THAT(RowIds(DBC_Card_Making::Recipes(Type_Job::Magician, Type_CardMaking::MakingOnly)), ElementsAre(12, 10));
  EXPECT_THAT(RowIds(DBC_Card_Making::Recipes(Type_Job::Magician, Type_CardMaking::Makingable)), ElementsAre(11, 14));
  EXPECT_THAT(RowIds(DBC_Card_Making::Recipes(Type_Job::Warrior, Type_CardMaking::MakingOnly)), ElementsAre(13));
  EXPECT_THAT(DBC_Card_Making::Recipes(Type_Job::Assassin, Type_CardMaking::MakingOnly), IsEmpty());
  const auto byCard = DBC_Card_Making::ByResultCard();
  // The table has five rows and each makes a different card, so none is lost when the map is
  // built.
  EXPECT_EQ(byCard.size(), 5u);
  EXPECT_EQ(byCard.at(1006001)->RequireGold, 3000);
  EXPECT_FALSE(Warned("Result Card Id must Unique in DBC_Card_Making"));
}

TEST_F(CardTablesTest, ADuplicateMadeCardEmptiesTheMakingMap) {
  // Row 15 makes card 1001001, which row 12 already makes.
  InstallMasterData(kCardToPlayerFixture, "INSERT INTO \"Card_Making\" VALUES (15, 3, 1, 1001001, 10040, 1, 1);");
  // One duplicate empties the whole map, not just the entry concerned. A caller must therefore
  // take an empty map as a possible answer even when the table has rows.
  EXPECT_THAT(DBC_Card_Making::ByResultCard(), IsEmpty());
  EXPECT_TRUE(Warned("Result Card Id must Unique in DBC_Card_Making"));
  // The single lookup does not depend on the map and still answers with the first stored row.
  EXPECT_EQ(RowId(DBC_Card_Making::FindByResultCard(1001001)), 12);
}

TEST_F(CardTablesTest, ReinforcementTakesTheFirstRowOfRarityAndLevelWhateverTheArtwork) {
  // Rarity 3 and level 3 match both row 1 and row 2. The artwork is not compared, so storage order
  // alone decides, and reordering the table would change the cost shown.
  const DBC_Card_Reinforcement* hero3 = DBC_Card_Reinforcement::Find(3, 3);
  ASSERT_NE(hero3, nullptr);
  EXPECT_EQ(hero3->ID, 2);  // illust 2, stored before the illust-1 row 1
  EXPECT_EQ(hero3->Count01, 3);
  EXPECT_EQ(hero3->RequireGold, 900);
  EXPECT_EQ(RowId(DBC_Card_Reinforcement::Find(3, 1)), 3);
  EXPECT_EQ(DBC_Card_Reinforcement::Find(5, 9), nullptr);
  // The slots show the first stored row's materials, for every card.
  const DBC_Card_Reinforcement* slots = DBC_Card_Reinforcement::SlotMaterials();
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(slots->ID, 5);
  EXPECT_EQ(std::vector<int32_t>({slots->MaterialID01, slots->MaterialID02, slots->MaterialID03}),
            std::vector<int32_t>({10010, 10011, 10012}));
}

TEST_F(CardTablesTest, SlotMaterialsNeedThreeMaterialsInTheFirstRow) {
  // The first row has 0 as its second material while the second row has all three. The null result
  // shows that the lookup judges the first row only and does not move on to a complete one.
  InstallMasterData(kCardToPlayerFixture,
                    "DELETE FROM \"Card_Reinforcement\";"
                    "INSERT INTO \"Card_Reinforcement\" VALUES (1, 1, 1, 1, 10010, 1, 0, 0, 10012, 1, 10, 0, 0),"
                    " (2, 1, 1, 2, 10010, 1, 10011, 1, 10012, 1, 10, 0, 0);");
  EXPECT_EQ(DBC_Card_Reinforcement::SlotMaterials(), nullptr);
}

TEST_F(CardTablesTest, SynthesisAndHolyStoneExtractionTakeTheFirstMatch) {
  EXPECT_EQ(DBC_Card_Synthesis::FindByRare(3)->RequireGold, 30000);
  // A rarity without a row gives null, so callers must check before reading the gold.
  EXPECT_EQ(DBC_Card_Synthesis::FindByRare(1), nullptr);
  // Extraction is looked up by the card's group, not by its ID, so all levels of one card share a
  // row.
  const DBC_Card_HolyStoneExtraction* fireball = DBC_Card_HolyStoneExtraction::FindByGroup(DBC_Card::GetById(1001003)->GroupId);
  ASSERT_NE(fireball, nullptr);
  EXPECT_EQ(fireball->ID, 7);  // stored before row 5 of the same group
  EXPECT_EQ(fireball->ExtractionID, 20001);
  EXPECT_EQ(DBC_Card_HolyStoneExtraction::FindByGroup(1003), nullptr);
}

TEST_F(CardTablesTest, DarkStonesSumTheFirstRowOfEachCard) {
  EXPECT_EQ(DBC_Card_DarkStoneExtraction::StoneItemRow()->ID, 4);  // the first stored row has no item
  EXPECT_EQ(RowId(DBC_Card_DarkStoneExtraction::Find(3, 3)), 4);
  const DBC_Card* cards[] = {DBC_Card::GetById(1001003), DBC_Card::GetById(1002009), DBC_Card::GetById(1001001)};
  // Each card adds the count of its own rarity and level: 7, 40 and 2 make 49.
  EXPECT_EQ(DBC_Card_DarkStoneExtraction::TotalStones(cards), 7 + 40 + 2);
  // No cards give a real total of 0, which is not the same as the empty optional below.
  EXPECT_EQ(DBC_Card_DarkStoneExtraction::TotalStones({}), 0);
  // Built by hand with a rarity and level that no row covers.
  DBC_Card unknown;
  unknown.ID = 4242;
  unknown.CardRare = 4;
  unknown.CardLevel = 2;
  const DBC_Card* withUnknown[] = {cards[0], &unknown};
  // One card without a row voids the whole total, even though cards[0] alone would give 7. The
  // warning names the card that caused it.
  EXPECT_EQ(DBC_Card_DarkStoneExtraction::TotalStones(withUnknown), std::nullopt);
  EXPECT_TRUE(Warned("DBC_Card_DarkStoneExtraction is Wrong. ID : 4242"));
}

TEST_F(CardTablesTest, TheNextSlotPurchaseFollowsTheBoughtStep) {
  struct Case {
    int32_t slotsAboveBase;
    int32_t step;  // -1: nothing offered
  };
  // The number of slots already bought must land exactly on a step: 0 offers step 1, 10 step 2 and
  // 20 step 3. At 30 everything is bought, and 15 lies between steps, so neither finds a row and
  // RowId turns the null into -1.
  const Case cases[] = {{0, 1}, {10, 2}, {20, 3}, {30, -1}, {15, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(RowId(DBC_Card_InvenSlot::NextPurchase(c.slotsAboveBase)), c.step) << c.slotsAboveBase;
  // With 10 slots bought the price is that of step 2, the purchase still to come.
  EXPECT_EQ(DBC_Card_InvenSlot::NextPurchase(10)->CrystalCount, 200);
}

}  // namespace
