// The reward and ranking handlers through the client's dispatcher: open-field
// reward progress entry by entry with one notice refresh, the ten reward
// claims by ranking and kind, and the five tables.

#include <gmock/gmock.h>

#include "handlers/HandlerTest.h"
#include "handlers/RewardRankHandlers.h"
#include "player/GUserDataMgr.h"
#include "net/protocol/RankType.h"
#include "player/badges/GRewardNotifyMgr.h"
#include "player/social/GRankMgr.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

// Counts the reward notice refreshes, so that a test can tell one refresh per message from one per
// entry.
class RewardRankHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Registered before Connect, so a refresh set off while connecting would be counted too and
    // would upset the exact counts below.
    GRewardNotifyMgr::Get()->AddRefreshAction([this] { ++refreshed; });
    Connect();
  }
  int refreshed = 0;
};

TEST_F(RewardRankHandlersTest, RewardProgressReplacesTheNamedEntriesKeepsTheOthersAndRefreshesOnce) {
  // Three entries over two lists arrive in one message, yet the count goes up by one only. The two
  // stage entries share RewardType 1 and differ in ScenarioType.
  ASSERT_TRUE(Deliver(Op::REWARD_INFO, 0, R"({"Infos": [
      {"RewardType": 1, "ScenarioType": 2, "EnterCount": 3, "RewardIndex": 1},
      {"RewardType": 1, "ScenarioType": 4, "EnterCount": 1}],
    "AreaInfos": [{"AreaID": 11, "Difficulty": 1}]})"));
  EXPECT_EQ(refreshed, 1);
  // RewardType 1 with ScenarioType 2 matches a stored entry, so its EnterCount goes from 3 to 9
  // while ScenarioType 4 keeps its 1. Appending instead would leave three entries. The message has
  // no AreaInfos, and the stored area entry stays.
  ASSERT_TRUE(Dispatch(Op::REWARD_UPDATE, 0,
                       R"({"Infos": [{"RewardType": 1, "ScenarioType": 2, "EnterCount": 9, "RewardIndex": 2}]})"));
  EXPECT_EQ(refreshed, 2);
  const auto& rewards = GUserDataMgr::Get()->GetStageRewards();
  ASSERT_EQ(rewards.size(), 2u);
  std::vector<int32_t> counts;
  for (const auto& r : rewards) counts.push_back(r->EnterCount);
  // Compared without order, since only the replaced and the kept values matter here, not their
  // positions.
  EXPECT_THAT(counts, ::testing::UnorderedElementsAre(9, 1));
  EXPECT_EQ(GUserDataMgr::Get()->GetAreaRewards().size(), 1u);
  // Empty lists change nothing and still refresh once; no record refreshes nothing.
  ASSERT_TRUE(Dispatch(Op::REWARD_INFO, 0, R"({"Infos": [], "AreaInfos": []})"));
  EXPECT_EQ(refreshed, 3);
  EXPECT_EQ(GUserDataMgr::Get()->GetStageRewards().size(), 2u);
  EXPECT_FALSE(Dispatch(Op::REWARD_UPDATE, 0, ""));
  EXPECT_TRUE(Logged("data is null"));
  EXPECT_EQ(refreshed, 3);
  // Unlike the progress messages, this reply is accepted with an empty body.
  EXPECT_TRUE(Dispatch(Op::REWARD_TAKE_ITEM, 0, ""));
}

TEST_F(RewardRankHandlersTest, AClaimFinishesOnZeroOrAnAlreadyTakenRewardAndAnyOtherCodeIsOnlyLogged) {
  // Each ranking has two claims, one per kind, and the combat messages belong to RankType::BP.
  const std::tuple<Op, RankType, Reward_Type> claims[] = {
      {Op::REWARD_ARENA, RankType::Arena, Reward_Type::RewardRank},
      {Op::REWARD_ARENA_RISE, RankType::Arena, Reward_Type::RewardRise},
      {Op::REWARD_COMBAT, RankType::BP, Reward_Type::RewardRank},
      {Op::REWARD_COMBAT_RISE, RankType::BP, Reward_Type::RewardRise},
      {Op::REWARD_TRAIN, RankType::Train, Reward_Type::RewardRank},
      {Op::REWARD_TRAIN_RISE, RankType::Train, Reward_Type::RewardRise},
      {Op::REWARD_FAME, RankType::Fame, Reward_Type::RewardRank},
      {Op::REWARD_FAME_RISE, RankType::Fame, Reward_Type::RewardRise},
      {Op::REWARD_RAID, RankType::Raid, Reward_Type::RewardRank},
      {Op::REWARD_RAID_RISE, RankType::Raid, Reward_Type::RewardRise}};
  GRankMgr* rank = GRankMgr::Get();
  for (const auto& [op, type, kind] : claims) {
    SCOPED_TRACE(ToString(op));
    for (int32_t code : {0, 1554}) {
      // Set again for each code, because the claim before it cleared the flag and IsReward would
      // then be false without the handler doing anything.
      rank->AddData(type, kind, true);
      const nettest::ShownMark mark = Mark();
      EXPECT_TRUE(Dispatch(op, code, ""));
      EXPECT_EQ(Shown(mark).size(), 1u);
      EXPECT_FALSE(rank->IsReward(type, kind));
    }
    // The 1554 pass cleared the flag. With 1550 it must stay set, so the reward still counts as
    // open, and no message is shown.
    rank->AddData(type, kind, true);
    const nettest::ShownMark mark = Mark();
    EXPECT_FALSE(Dispatch(op, 1550, ""));
    EXPECT_THAT(Shown(mark), IsEmpty());
    EXPECT_TRUE(rank->IsReward(type, kind));
  }
  EXPECT_TRUE(Logged("GRankMgr - RecvRewardResult : Wrong Error Code Received"));
}

TEST_F(RewardRankHandlersTest, EachTableIsStoredUnderItsRankingAndAMissingOneIsRefused) {
  const std::pair<Op, RankType> tables[] = {{Op::RANK_ARENA, RankType::Arena},
                                            {Op::RANK_COMBAT, RankType::BP},
                                            {Op::RANK_TRAIN, RankType::Train},
                                            {Op::RANK_RAID, RankType::Raid},
                                            {Op::RANK_FAME, RankType::Fame}};
  for (const auto& [op, type] : tables) {
    SCOPED_TRACE(ToString(op));
    // A table with no top ranks still counts as data for its ranking.
    EXPECT_TRUE(Dispatch(op, 0, R"({"TopRanks": [], "Score": 40, "Ranking": 3, "TotalCount": 10})"));
    EXPECT_TRUE(GRankMgr::Get()->HasData(type));
  }
  // Taken after the loop has stored a raid table, so the comparison below shows that the refused
  // reply left that table in place.
  const auto raid = GRankMgr::Get()->GetRaidData();
  EXPECT_FALSE(Dispatch(Op::RANK_RAID, 0, ""));
  EXPECT_EQ(GRankMgr::Get()->GetRaidData(), raid);
}

}  // namespace
