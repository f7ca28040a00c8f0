// Bodies of StageMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/RecordRoundTrip.h"
#include "net/protocol/records/StageMessages.h"

// Checks the JSON bodies of stage entry, arena, result, clear log and raid records. The round-trip
// macro covers the records of the list, and the tests after it pin what a round trip cannot show:
// member order, enum numbers, and how null, absent and empty values are told apart. ExpectGolden
// works from record to text and ReadBody from text to record.
TEST(StageMessages, EveryRecordRoundTripsDefaultAndFilled) { G_STAGE_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }

namespace {

using recordtest::ExpectGolden;
using recordtest::ReadBody;

TEST(StageMessages, EntryWithoutAChoiceCarriesMinusOneAndAnEmptyList) {
  NDStageEntryInfo entry;
  entry.FieldId = -1;
  entry.Difficulty = -1;
  ExpectGolden(entry, R"({"Leader":0,"FieldId":-1,"Difficulty":-1,"Members":[]})");

  entry.Leader = 1001;
  entry.FieldId = 3001;
  entry.Difficulty = 2;
  GStageEntryMember m;
  m.MemberType = 1;
  m.MemberId = 2002;
  m.MemberName = "동료";
  m.MemberJob = 3;
  entry.Members.push_back(m);
  // MemberArmor and MemberStatus were not set, yet they appear as 0: unset numbers are written,
  // not skipped.
  ExpectGolden(entry, R"({"Leader":1001,"FieldId":3001,"Difficulty":2,"Members":[{"MemberType":1,"MemberId":2002,)"
                      R"("MemberArmor":0,"MemberStatus":0,"MemberName":"동료","MemberJob":3}]})");
}

TEST(StageMessages, ArenaOpponentRequestCarriesUseCrystalAlone) {
  NDStageModeArenaPrepare prepare;
  prepare.UseCrystal = true;
  // An unset Name is written as null here, whereas the unset numbers become 0 and the unset flag
  // false.
  ExpectGolden(prepare, R"({"UseCrystal":true,"Job":0,"Level":0,"AvatarWeapon":0,"AvatarArmor":0,"AvatarBooster":0,)"
                        R"("AttackPower":0,"Name":null,"PlayerId":0,"ArenaScore":0,"IsAiPlayer":false})");
}

TEST(StageMessages, ResultsWriteTheirOwnMembersBeforeTheRewardPart) {
  NDGameResult result;
  result.Gold = 100;
  result.Success = true;
  result.StarCount = 3;
  result.FieldInstanceID = 7;
  // The flags are or-ed together and written as one number, 26, which is binary 11010.
  result.RewardFlags = Type_RewardFlag::Group | Type_RewardFlag::StagePerfectClear | Type_RewardFlag::MemberShip;
  // The reward types go out as numbers, Item as 2 and Gold as 0, and the list keeps its order.
  result.RewardLists = {{BattleRewardItemType::Item, 10001, 3}, {BattleRewardItemType::Gold, 1, 500}};
  ExpectGolden(result, R"({"Gold":100,"Score":0,"BonusScore":0,"OverHitScore":0,"FamePoint":0,"Exp":0,"VipExp":0,)"
                       R"("LevelUp":false,"Success":true,"MissionSuccess":false,"StarCount":3,"PlayTime":0,)"
                       R"("FieldInstanceID":7,"RewardFlags":26,"RewardLists":[{"RewardItemType":2,"RewardItem":10001,)"
                       R"("RewardItemAmount":3},{"RewardItemType":0,"RewardItem":1,"RewardItemAmount":500}]})");

  // RewardFlags stands before Gold, unlike in the written order above, so the reader goes by name
  // and not by position. The absent RewardLists reads as an empty list.
  const auto weekday = ReadBody<NDWeekDayResult>(R"({"RewardFlags":0,"Gold":5,"GuildPoint":2,"Success":true})");
  EXPECT_EQ(weekday.RewardFlags, Type_RewardFlag::None);
  EXPECT_TRUE(weekday.RewardLists.empty());
  EXPECT_EQ(weekday.GuildPoint, 2);
}

TEST(StageMessages, StageLogsAndRaidSeason) {
  const auto update = ReadBody<NDStageClearUpdate>(
      R"({"Info":{"Score":3,"FieldId":3001,"ClearCount":4,"EntryTime":"\/Date(1420070400000)\/"}})");
  ASSERT_TRUE(update.Info.has_value());
  EXPECT_EQ(update.Info->ClearCount, 4);
  EXPECT_EQ(update.Info->EntryTime->UnixMs(), 1420070400000);
  // A null Info gives an empty optional, which differs from a record full of zeros.
  EXPECT_FALSE(ReadBody<NDStageClearUpdate>(R"({"Info":null})").Info.has_value());

  const auto raid = ReadBody<NDStageModeRaid>(
      R"({"ClearCount":2,"SeasonOpen":false,"OpenDay":"\/Date(1420070400000)\/","Raids":[{"FieldId":5001,"Count":1}]})");
  // OpenDay is a plain value, not an optional like EntryTime above. Its text has no zone offset,
  // and it reads as UTC.
  EXPECT_EQ(raid.OpenDay.UnixMs(), 1420070400000);  // 2015-01-01 00:00 UTC
  EXPECT_FALSE(raid.OpenDay.IsLocal());
  ASSERT_EQ(raid.Raids.size(), 1u);
  EXPECT_EQ(raid.Raids[0].FieldId, 5001);

  // A record without members still has a body, the empty object.
  ExpectGolden(NDStageEntryStart{}, "{}");
}

}  // namespace
