// The field, map and mode, arena and duel tables: the stage rules they carry
// and the lookups that take the first matching row in table order.

#include <gmock/gmock.h>

#include "CardToPlayerTables.h"
#include "masterdata/tables/DBC_StageFields.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Checks row classes by looking up fixture rows by ID and comparing what their methods compute
// with figures worked out by hand. Many expectations depend on the order in which the fixture
// stores its rows, because the list lookups return table order and the single-row lookups take the
// first match. Reordering or inserting fixture rows can therefore change results even when no
// value changes. A few cases set fields on a local row instead, which leaves the loaded table as
// it was.
class FieldTablesTest : public CardToPlayerTest {};

using Texts = std::pair<std::string, std::string>;

// The argument works as the percentage still charged, not the percentage taken off: 90 on a cost
// of 7 gives 6.3, hence 6. Of the three halves at 50, only 2.5 tells half-to-even from half-up,
// since 3.5 and 1.5 round to 4 and 2 under both rules.
TEST_F(FieldTablesTest, TheVitalPowerCostRoundsHalvesToEven) {
  struct Case {
    int32_t field;  // its VitalPowerCount
    int32_t vpReduce;
    int32_t cost;
  };
  const Case cases[] = {
      {10011, 50, 2},  // 5: 2.5 rounds to 2
      {10012, 50, 4},  // 7: 3.5 rounds to 4
      {10013, 50, 2},  // 3: 1.5 rounds to 2
      {10011, 70, 4},  // 3.5 rounds to 4
      {10012, 90, 6},  // 6.3
      {10011, 100, 5},
      {10011, 1, 0},   // 0.05
      {10011, 0, 5},   // below 1: no reduction
      {10011, -20, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DBC_Field::GetById(c.field)->FinalVitalPowerCount(c.vpReduce), c.cost) << c.field << " " << c.vpReduce;
}

// Covers what a stage offers around a fight: the price of reviving, the guide lists and the
// first-clear reward, which depends on the player's class.
TEST_F(FieldTablesTest, RevivePricesGuidesAndFirstClearRewards) {
  const DBC_Field* stage = DBC_Field::GetById(10011);
  ASSERT_NE(stage, nullptr);
  std::vector<std::pair<Type_Price, int32_t>> prices;
  // Counts without a price are dropped here, so four counts asked and three prices collected means
  // that one of them returns nullopt.
  for (int32_t revives = 0; revives < 4; ++revives)
    if (auto p = stage->RevivePrice(revives)) prices.emplace_back(p->PriceType, p->Count);
  EXPECT_THAT(prices, ElementsAre(Pair(Type_Price::Crystal, 10), Pair(Type_Price::Dena, 500), Pair(Type_Price::Gold, 1000)));
  EXPECT_EQ(stage->RevivePrice(-1), std::nullopt);

  EXPECT_THAT(stage->GuideMonsters(), ElementsAre(2001, 2004, 2005));    // -1 and 0 skipped, the fifth read
  EXPECT_THAT(stage->GuideRewardItems(), ElementsAre(3001, 3002, 7001));  // -1 and 0 skipped
  EXPECT_THAT(DBC_Field::GetById(1001)->GuideMonsters(), IsEmpty());

  EXPECT_EQ(stage->OnceReward(Type_Job::Warrior), std::pair(3001, 1));
  EXPECT_EQ(stage->OnceReward(Type_Job::Magician), std::pair(3002, 2));
  EXPECT_EQ(stage->OnceReward(Type_Job::Assassin), std::pair(8001, 3));
  // Has to stand before the None call: with no warning logged by the three valid classes, the one
  // found afterwards must come from None.
  EXPECT_FALSE(Warned("Job Failed"));
  EXPECT_EQ(stage->OnceReward(Type_Job::None), std::nullopt);
  EXPECT_TRUE(Warned("Job Failed"));
}

// The prefix is the step number plus 8, padded to two digits: 1 gives 09, 12 gives 20 and 50 gives
// 58. The ad event carries that same prefix number, but only some steps have one, so a step can
// have a funnel text and no ad event.
TEST_F(FieldTablesTest, FunnelEventsOfStepsOneToFifty) {
  EXPECT_EQ(DBC_Field::GetById(10011)->FunnelEventText(), "20_Dungeon12");
  EXPECT_EQ(DBC_Field::GetById(10011)->FunnelAdEvent(), "DUNGEON20");
  EXPECT_EQ(DBC_Field::GetById(10012)->FunnelEventText(), std::nullopt);  // 0
  EXPECT_EQ(DBC_Field::GetById(10013)->FunnelEventText(), std::nullopt);  // 51
  // A default-constructed row is enough because the two methods need nothing but FunnelNumber.
  DBC_Field step;
  for (auto [number, text, adEvent] : {std::tuple{1, "09_Dungeon01", ""}, std::tuple{2, "10_Dungeon02", "DUNGEON10"},
                                       std::tuple{50, "58_Dungeon50", ""}}) {
    step.FunnelNumber = number;
    EXPECT_EQ(step.FunnelEventText(), text);
    // value_or lets the table above write a missing ad event as an empty string.
    EXPECT_EQ(step.FunnelAdEvent().value_or(""), adEvent);
  }
}

TEST_F(FieldTablesTest, FieldListsAndTheRecommendationKeepTableOrder) {
  // Floor 1 is the first TrainField row stored, whatever its TrainNumber.
  EXPECT_THAT(RowIds(DBC_Field::TrainFloors()), ElementsAre(40002, 40001));
  // The recommendation goes from player level to the first stage of that level, then to the open
  // field of that stage's region. A break anywhere along this path gives nullptr, so callers must
  // check the result.
  EXPECT_THAT(RowIds(DBC_Field::ScenarioFields()), ElementsAre(1001, 1002));
  EXPECT_EQ(DBC_Field::GetById(1001)->StageTitle(), "돌사막");
  EXPECT_EQ(DBC_Field::GetById(1001)->Script(), "모래바람이 부는 사막");
  // Level 10: stage 10012 is the first row of that level, and its region's open field is 1002.
  EXPECT_EQ(RowId(DBC_Field::RecommendedOpenField(10)), 1002);
  EXPECT_EQ(RowId(DBC_Field::RecommendedOpenField(1)), 1001);
  EXPECT_EQ(DBC_Field::RecommendedOpenField(25), nullptr);  // a stage without a region
  EXPECT_EQ(DBC_Field::RecommendedOpenField(99), nullptr);
}

// Area 12 is stored before area 11 and so speaks for field 1001. Only Hard is offered there,
// although area 11 of the same field allows all three difficulties.
TEST_F(FieldTablesTest, TheFirstAreaOfAFieldDecidesItsDifficulties) {
  EXPECT_THAT(RowIds(DBC_Map_Area::OfField(1001)), ElementsAre(12, 11, 13));
  const DBC_Map_Area* first = DBC_Map_Area::FirstOfField(1001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ID, 12);
  EXPECT_EQ(first->AreaName(), "사막 입구");
  EXPECT_THAT(first->AllowedDifficulties(), ElementsAre(Type_DifficultyBattle::Hard));
  EXPECT_EQ(first->FirstAllowedDifficulty(), Type_DifficultyBattle::Hard);
  EXPECT_THAT(DBC_Map_Area::GetById(11)->AllowedDifficulties(),
              ElementsAre(Type_DifficultyBattle::Normal, Type_DifficultyBattle::Hard, Type_DifficultyBattle::Hell));
  EXPECT_THAT(DBC_Map_Area::GetById(21)->AllowedDifficulties(),
              ElementsAre(Type_DifficultyBattle::Normal, Type_DifficultyBattle::Hell));
  // An area may allow no difficulty at all, which gives nullopt rather than a default.
  EXPECT_EQ(DBC_Map_Area::GetById(13)->FirstAllowedDifficulty(), std::nullopt);
  // None is refused even by an area that allows the three real difficulties.
  EXPECT_FALSE(DBC_Map_Area::GetById(11)->Allows(Type_DifficultyBattle::None));
  EXPECT_EQ(DBC_Map_Area::FirstOfField(1003), nullptr);
}

TEST_F(FieldTablesTest, StagesOfAPageAndTheQuestMarker) {
  EXPECT_THAT(RowIds(DBC_Map_Stage::OfField(1001)), ElementsAre(10010204, 10010203, 10010101));
  EXPECT_THAT(RowIds(DBC_Map_Stage::OfArea(12)), ElementsAre(10010204, 10010203));
  // The check stage is the open field times 10000 plus a remainder: 10010203 less 10010000 leaves
  // 203, whose last two digits give stage number 3.
  EXPECT_EQ(DBC_Map_Stage::StageNumberOfCheckStage(1001 * 10000 + 203, 1001), 3);
  // The marker needs both the right open field and a stage number that agrees with the one read
  // from the check stage's id. The refusals below break one of these conditions at a time.
  EXPECT_TRUE(DBC_Map_Stage::GetById(10010203)->CarriesQuestMarker(10010203, 1001));
  EXPECT_FALSE(DBC_Map_Stage::GetById(10010203)->CarriesQuestMarker(10010203, 1002));  // another open field
  EXPECT_FALSE(DBC_Map_Stage::GetById(10010204)->CarriesQuestMarker(10010204, 1001));  // number 5, id ends in 04
  EXPECT_FALSE(DBC_Map_Stage::GetById(10010101)->CarriesQuestMarker(10010203, 1001));
  EXPECT_EQ(DBC_Map_Field::GetById(1001)->FieldName(), "돌사막 지역");
  EXPECT_EQ(DBC_Map_Field::GetById(1001)->MinimapPrefab, "Minimap_StoneDesert");
}

// Opening depends on level alone, while the new badge also needs level 7 or more and a false
// second argument. Challenge 1 is open at level 1 yet shows no badge at 6; challenge 4 opens at
// 10, already past the badge limit, so it is new at once.
TEST_F(FieldTablesTest, ChallengesOpenFromTheirLevelAndAreFoundFirstInTableOrder) {
  const DBC_Map_Challenge* closed = DBC_Map_Challenge::GetById(2);
  // Level 0 is included so that a closed challenge is not opened by a plain level comparison.
  for (int32_t level : {0, 1, 50, 100}) {
    EXPECT_FALSE(closed->IsOpenAt(level));
    EXPECT_FALSE(closed->IsNewAt(level, false));
  }
  const DBC_Map_Challenge* desert = DBC_Map_Challenge::GetById(1);
  EXPECT_TRUE(desert->IsOpenAt(1));
  EXPECT_FALSE(desert->IsNewAt(6, false));  // no badges below level 7
  EXPECT_TRUE(desert->IsNewAt(7, false));
  EXPECT_FALSE(desert->IsNewAt(7, true));
  EXPECT_FALSE(DBC_Map_Challenge::GetById(4)->IsOpenAt(9));
  EXPECT_TRUE(DBC_Map_Challenge::GetById(4)->IsNewAt(10, false));

  EXPECT_EQ(RowId(DBC_Map_Challenge::FindByOpenField(1001)), 1);
  EXPECT_EQ(RowId(DBC_Map_Challenge::FindMode(Type_Field::ArenaField)), 3);
  EXPECT_EQ(RowId(DBC_Map_Challenge::FindMode(Type_Field::TrainField)), 8);
  EXPECT_EQ(DBC_Map_Challenge::FindMode(Type_Field::WeekdayField), nullptr);
  // The loaded field's kind decides the route: open field 1001 leads to its own challenge, and
  // arena field 80001 to the row that FindMode gives for the arena. Dungeon stage 10011 belongs to
  // no challenge and gives nullptr.
  EXPECT_EQ(RowId(DBC_Map_Challenge::FindOfLoadedField(*DBC_Field::GetById(1001))), 1);
  EXPECT_EQ(RowId(DBC_Map_Challenge::FindOfLoadedField(*DBC_Field::GetById(80001))), 3);
  EXPECT_EQ(RowId(DBC_Map_Challenge::FindOfLoadedField(*DBC_Field::GetById(30001))), 2);
  EXPECT_EQ(DBC_Map_Challenge::FindOfLoadedField(*DBC_Field::GetById(10011)), nullptr);
  EXPECT_EQ(DBC_Map_Challenge::GetById(3)->ChallengeName(), "투기장");
}

// Phases count from 1. An index past the last phase logs a warning containing that index and
// returns two empty texts, so the caller still gets a usable pair.
TEST_F(FieldTablesTest, RaidsListInTableOrderWithTheirPhaseTexts) {
  EXPECT_THAT(RowIds(DBC_Mode_Raid::Select()), ElementsAre(7, 5));  // RaidOrder 2, 1
  const DBC_Mode_Raid* golem = DBC_Mode_Raid::GetById(7);
  EXPECT_EQ(golem->RaidName(), "골렘 토벌");
  EXPECT_EQ(golem->PhaseTexts(1), Texts("1단계: 각성", "골렘이 깨어난다"));
  EXPECT_EQ(golem->PhaseTexts(3), Texts("3단계: 최후", "골렘의 최후"));
  EXPECT_FALSE(Warned("Phase Index is wrong"));
  EXPECT_EQ(golem->PhaseTexts(4), Texts("", ""));
  EXPECT_TRUE(Warned("Phase Index is wrong. 4"));
  EXPECT_EQ(RowId(DBC_Mode_Raid::FindByField(30001)), 7);
  EXPECT_EQ(DBC_Mode_Raid::FindByField(1001), nullptr);
}

TEST_F(FieldTablesTest, StageFieldsPerDifficulty) {
  const DBC_Mode_WeekDayDungeon* monday = DBC_Mode_WeekDayDungeon::GetById(1);
  ASSERT_NE(monday, nullptr);
  EXPECT_EQ(monday->WeekDayName(), "월요일");
  EXPECT_EQ(DBC_FieldOfDifficulty(*monday, Type_DifficultyBattle::Normal), 90011);
  EXPECT_EQ(DBC_FieldOfDifficulty(*monday, Type_DifficultyBattle::Hard), 90012);
  EXPECT_EQ(DBC_FieldOfDifficulty(*monday, Type_DifficultyBattle::Hell), 90013);
  // Max is not a playable difficulty; 0 stands for no field here, whereas the reverse lookup
  // reports a miss as nullopt.
  EXPECT_EQ(DBC_FieldOfDifficulty(*monday, Type_DifficultyBattle::Max), 0);
  EXPECT_EQ(DBC_DifficultyOfField(*monday, 90012), Type_DifficultyBattle::Hard);
  EXPECT_EQ(DBC_DifficultyOfField(*monday, 90021), std::nullopt);
  // The first difficulty wins when two name the same field.
  DBC_Mode_WeekDayDungeon same = *monday;
  // Normal keeps 90011, so only Hard and Hell compete for 90013.
  same.FieldHard = same.FieldHell = 90013;
  EXPECT_EQ(DBC_DifficultyOfField(same, 90013), Type_DifficultyBattle::Hard);
}

// Row 1 is the lowest tier and borrows its listed score from row 2, so both show 1000, while row 3
// lists its own 1500. The duel warning starts strictly above the daily maximum: 10 duels pass and
// 11 warn.
TEST_F(FieldTablesTest, ArenaLeaguesAndTheDuelLimit) {
  EXPECT_THAT(RowIds(DBC_ArenaLeague::Select()), ElementsAre(2, 1, 3));
  EXPECT_EQ(RowId(DBC_ArenaLeague::FindByTier(Type_League::Bronze2)), 2);
  // The lowest tier lists the score at which the next one begins.
  EXPECT_EQ(DBC_ArenaLeague::GetById(1)->ListedScore(), 1000);
  EXPECT_EQ(DBC_ArenaLeague::GetById(3)->ListedScore(), 1500);
  EXPECT_EQ(DBC_ArenaLeague::GetById(2)->ListedScore(), 1000);

  EXPECT_FALSE(DBC_Pvp::DuelNeedsWarning(10));  // equal to DailyDuelMax of row 1
  EXPECT_TRUE(DBC_Pvp::DuelNeedsWarning(11));
  EXPECT_FALSE(DBC_Pvp::DuelNeedsWarning(0));
}

TEST_F(FieldTablesTest, NoDuelWarningWithoutTheRuleRow) {
  // The extra SQL removes the two rows these rules lean on. Without the duel rule even 1000 duels
  // give no warning, and without row 2 the lowest tier has no score to borrow, so it returns
  // nullopt instead of 0.
  InstallMasterData(kCardToPlayerFixture, "DELETE FROM \"Pvp\" WHERE \"ID\" = 1; DELETE FROM \"ArenaLeague\" WHERE \"ID\" = 2;");
  EXPECT_FALSE(DBC_Pvp::DuelNeedsWarning(1000));
  EXPECT_EQ(DBC_ArenaLeague::GetById(1)->ListedScore(), std::nullopt);
}

}  // namespace
