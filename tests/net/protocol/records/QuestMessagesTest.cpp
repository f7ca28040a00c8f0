// Bodies of QuestMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

// The filler also sets inherited members, so the quest records are checked together with the base
// they share.
TEST(QuestMessages, EveryRecordRoundTripsDefaultAndFilled) { G_QUEST_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }

namespace {

using recordtest::ExpectGolden;
using recordtest::ReadBody;

// A derived record writes its own members first and the inherited QuestId last, which is why
// RewardSlot comes before QuestId although it is assigned after it.
TEST(QuestMessages, QuestBodiesWriteTheirOwnMembersBeforeTheBase) {
  NDQuestBase accept;
  accept.QuestId = 7;
  ExpectGolden(accept, R"({"QuestId":7})");

  NDQuestReward reward;
  reward.QuestId = 7;
  reward.RewardSlot = 1;
  ExpectGolden(reward, R"({"RewardSlot":1,"QuestId":7})");

  NDQuestRemove remove;
  remove.QuestId = 7;
  // With no members of its own, this record has the same body as the base.
  ExpectGolden(remove, R"({"QuestId":7})");

  const auto accepted = ReadBody<NDQuestAccept>(
      R"({"QuestId":7,"QuestData":{"QuestId":7,"CompleteStatus":2,"RequireValue":1,"RequireMax":5}})");
  ASSERT_TRUE(accepted.QuestData.has_value());
  EXPECT_EQ(accepted.QuestData->RequireMax, 5);
  // A null QuestData reads as empty, so it must be tested before use.
  EXPECT_FALSE(ReadBody<NDQuestUpdate>(R"({"QuestData":null})").QuestData.has_value());
}

TEST(QuestMessages, RewardClaims) {
  NDRewardGet train;  // Train and ArenaEnter name no field
  train.RewardType = RewardCategoryType::Train;
  train.FieldId = -1;
  // Enums travel as their integers: Train is 1 here and StageArea is 5 below.
  ExpectGolden(train, R"({"RewardType":1,"ScenarioType":0,"FieldId":-1,"RewardDiff":0})");

  NDRewardGet area;
  area.RewardType = RewardCategoryType::StageArea;
  area.FieldId = 3001;
  area.RewardDiff = 2;
  ExpectGolden(area, R"({"RewardType":5,"ScenarioType":0,"FieldId":3001,"RewardDiff":2})");

  // Both lists are plain members, so an empty reply has [] for each and not null.
  EXPECT_EQ(protojson::Write(NDRewardInfo{}), R"({"Infos":[],"AreaInfos":[]})");
}

TEST(QuestMessages, MissionListsKeepNullEntries) {
  const auto list = ReadBody<NDMissionList>(
      R"({"Missions":[{"Id":1,"IsReward":false,"Category":2,"Count":3},null,{"Id":4,"Category":7}]})");
  // The null entry counts towards the size. Dropping it would move mission 4 from index 2 to index
  // 1.
  ASSERT_EQ(list.Missions.size(), 3u);
  EXPECT_EQ(list.Missions[0]->Count, 3);
  EXPECT_FALSE(list.Missions[1].has_value());
  EXPECT_EQ(list.Missions[2]->Category, 7);

  const auto last = ReadBody<NDMissionRewardUpdate>(R"({"PrevMissionId":1,"PrevMissionCategory":2,"NewMission":null})");
  // NewMission is empty when the reply names no next mission, so callers must check it.
  EXPECT_FALSE(last.NewMission.has_value());
}

TEST(QuestMessages, RankingsWriteTheirTopRanksLast) {
  NDRankArena arena;
  // The entry is filled by position, in the order its keys appear in the text below; swapping two
  // integers would still compile.
  arena.TopRanks = {RankInfo{1500, "Abc", "기사단", 30, 4, 2, 9001, 1}};
  arena.Ranking = 12;
  arena.CanRiseReward = true;
  // TopRanks is assigned first but written last: the record's member order decides, not the order
  // of assignment.
  ExpectGolden(arena, R"({"PrevScore":0,"PrevLeague":0,"PrevRanking":0,"Ranking":12,"Score":0,"TotalCount":0,)"
                      R"("PrevTotalCount":0,"SeasonLeftTime":0,"CanReward":false,"CanRiseReward":true,)"
                      R"("TopRanks":[{"Score":1500,"Name":"Abc","GuildName":"기사단","Level":30,"League":4,"Job":2,)"
                      R"("Avatar":9001,"Ranking":1}]})");

  const auto raid = ReadBody<NDRankRaid>(R"({"TopRanks":[],"Kills":3,"NextOpenTime":"\/Date(1420070400000)\/"})");
  EXPECT_EQ(raid.Kills, 3);
  EXPECT_EQ(raid.NextOpenTime.UnixMs(), 1420070400000);
}

TEST(QuestMessages, ShopAndMilitaryBodies) {
  NDShopBuy buy;
  buy.ShopId = 501;
  buy.IsFirst = true;
  // Only two members are set; UseMileage and Count go out with their defaults.
  ExpectGolden(buy, R"({"ShopId":501,"UseMileage":false,"Count":0,"IsFirst":true})");

  const auto info =
      ReadBody<NDShopInfo>(R"({"GroupId":2,"LeftSoconds":3600,"Items":[{"ItemId":501,"Count":1,"LeftSeconds":0}]})");
  // LeftSoconds on the group and LeftSeconds on its items are separate keys, each spelled exactly
  // as in the body.
  EXPECT_EQ(info.LeftSoconds, 3600);
  ASSERT_EQ(info.Items.size(), 1u);

  NDMilitaryGrow grow;
  grow.Ability = 5;
  // MilAbilitys stays null in the request because it was not set, while the unset numbers are 0.
  ExpectGolden(grow, R"({"Ability":5,"Grade":0,"NewGrade":0,"MilAbilitys":null,"MilPoint":0})");

  NDMemberShipBenefit benefit;
  benefit.Flag = MemberShipBenefitFlag::OneCardPlus;
  // The flag travels as its number, 4, and not as its name.
  ExpectGolden(benefit, R"({"Flag":4})");
}

}  // namespace
