// Reward tables: the step numbering of the progress rewards, and the lookups
// the reward windows make.

#include <gmock/gmock.h>

#include "masterdata/tables/DBC_RewardStep.h"
#include "masterdata/tables/DBC_Reward_Area.h"
#include "masterdata/tables/DBC_Reward_ArenaEntry.h"
#include "masterdata/tables/DBC_Reward_AttendanceEvent.h"
#include "masterdata/tables/DBC_Reward_LotteryBoxItem.h"
#include "masterdata/tables/DBC_Reward_PlayerLevel.h"
#include "masterdata/tables/DBC_Reward_RankingFame.h"
#include "masterdata/tables/DBC_Reward_StageStar.h"
#include "masterdata/tables/DBC_Reward_StageVenture.h"
#include "masterdata/tables/DBC_Reward_TrainStar.h"
#include "support/MasterData.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testsupport::RowIds;

TEST(RewardStep, TheNextStepIsOneAfterTheReceivedOnesAndStopsAtTheLast) {
  struct Case {
    int64_t received, count;
    int32_t number;
    bool finished;
  };
  const Case cases[] = {
      {0, 5, 1, false}, {2, 5, 3, false}, {4, 5, 5, false}, {5, 5, 5, true},
      {9, 5, 5, true},  {0, 1, 1, false}, {1, 1, 1, true},  {0, 0, 0, false},
      {3, 0, 0, false}, {-1, 5, 1, false},
  };
  for (const Case& c : cases) {
    const DBC_RewardStep step = DBC_NextRewardStep(c.received, c.count);
    EXPECT_EQ(step.number, c.number) << c.received << " of " << c.count;
    EXPECT_EQ(step.finished, c.finished) << c.received << " of " << c.count;
  }
}

class RewardTablesTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    InstallMasterData({"masterdata/lang.sql", "masterdata/quest_spell_reward_store.sql"});
  }
};

TEST_F(RewardTablesTest, TrainingStepsAreLookedUpByIdUpToTheRowCount) {
  ASSERT_EQ(DBC_Reward_TrainStar::StepCount(), 5);
  auto shown = [](int32_t received) {
    const DBC_RewardStep step = DBC_NextRewardStep(received, DBC_Reward_TrainStar::StepCount());
    return std::make_pair(DBC_Reward_TrainStar::GetById(step.number), step.finished);
  };
  EXPECT_EQ(shown(0).first->ID, 1);
  EXPECT_FALSE(shown(0).second);
  EXPECT_EQ(shown(5).first->ID, 5);
  EXPECT_TRUE(shown(5).second);
  EXPECT_EQ(shown(3).first->StarNumber, 12);
  EXPECT_EQ(shown(3).first->Reward(), "훈련 보상 4");
  // The list shows the rows in table order.
  EXPECT_THAT(RowIds(DBC_Reward_TrainStar::Select()), ElementsAre(2, 1, 3, 5, 4));
}

TEST_F(RewardTablesTest, FieldStepsAreNumberedPerOpenField) {
  EXPECT_EQ(DBC_Reward_StageStar::StepCount(1001), 3);
  const DBC_RewardStep step = DBC_NextRewardStep(1, DBC_Reward_StageStar::StepCount(1001));
  const DBC_Reward_StageStar* second = DBC_Reward_StageStar::FindStep(1001, step.number);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->StarNumber, 20);
  EXPECT_EQ(second->Script(), "별 {0}개 획득");
  EXPECT_EQ(DBC_Reward_StageStar::FindStep(1001, 1)->RewardItem_Magician, 60002);
  // A field's list keeps the table order; a field without rows has no steps.
  EXPECT_THAT(RowIds(DBC_Reward_StageStar::Select([](const auto& r) { return r.OpenFieldID == 1001; })),
              ElementsAre(11, 12, 13));
  EXPECT_EQ(DBC_Reward_StageStar::StepCount(1003), 0);
  EXPECT_EQ(DBC_Reward_StageStar::FindStep(1003, 1), nullptr);
  EXPECT_EQ(DBC_NextRewardStep(0, 0).number, 0);
  // A repeated step number: the earlier row shadows the later.
  EXPECT_EQ(DBC_Reward_StageStar::FindStep(1002, 1)->ID, 21);
  EXPECT_EQ(DBC_Reward_StageStar::FindStep(1002, 1)->Script(), "");

  EXPECT_EQ(DBC_Reward_StageVenture::StepCount(1001), 2);
  EXPECT_EQ(DBC_Reward_StageVenture::FindStep(1001, 2)->RequireNumber, 15);
}

TEST_F(RewardTablesTest, ArenaEntryStepsAreTheRowsAboveIdZero) {
  EXPECT_EQ(DBC_Reward_ArenaEntry::RawCount(), 4);
  EXPECT_EQ(DBC_Reward_ArenaEntry::StepCount(), 3);
  const DBC_RewardStep step = DBC_NextRewardStep(3, DBC_Reward_ArenaEntry::StepCount());
  EXPECT_TRUE(step.finished);
  EXPECT_EQ(DBC_Reward_ArenaEntry::FindStep(step.number)->EntryCount, 15);
}

TEST_F(RewardTablesTest, WindowsTakeTheFirstMatchingRowsInTableOrder) {
  // Level-up: the first row of the class and level.
  const auto* level = DBC_Reward_PlayerLevel::First([](const auto& r) { return r.Job == 1 && r.Level == 10; });
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->ID, 1);
  EXPECT_EQ(level->Card05, 10101);
  EXPECT_EQ(DBC_Reward_PlayerLevel::First([](const auto& r) { return r.Job == 2 && r.Level == 10; }), nullptr);
  // Area reward by area and difficulty.
  const auto* area = DBC_Reward_Area::First([](const auto& r) { return r.MapArea == 1 && r.Difficulty == 1; });
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->Card_Assassin, 30101);
  // Event attendance has seven days of type 3.
  EXPECT_EQ(DBC_Reward_AttendanceEvent::RawCount([](const auto& r) { return r.AttendanceType == 3; }), 7);
  // A lottery box's candidates are the rows of its reward group; a group without rows has none.
  EXPECT_THAT(RowIds(DBC_Reward_LotteryBoxItem::Select([](const auto& r) { return r.RewardGroup == 7; })),
              ElementsAre(1, 3));
  EXPECT_THAT(DBC_Reward_LotteryBoxItem::Select([](const auto& r) { return r.RewardGroup == 9; }), IsEmpty());
  // Ranking rewards with a text of key 0 show none.
  EXPECT_EQ(DBC_Reward_RankingFame::GetById(1)->Script(), "1위 보상");
  EXPECT_EQ(DBC_Reward_RankingFame::GetById(2)->Script(), "");
}

}  // namespace
