// The guild handlers through the client's dispatcher: the own guild forgotten
// before a failure is looked at, the search, a join applied at once or
// awaiting approval, leaving and disbanding, the attendance reward's badge,
// and the sub-commands that reload the guild windows whatever the code.

#include <gmock/gmock.h>

#include "handlers/GuildHandlers.h"
#include "handlers/HandlerTest.h"
#include "net/protocol/GPlayerData.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GGuildMarkInfo.h"
#include "player/social/GGuildMgr.h"
#include "support/LocalAvatar.h"
#include "support/WorldFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

// Each test feeds guild replies to the dispatcher and then reads three places: the boxes shown
// since a mark, the call log in record, and the guild state held by GGuildMgr or by the local
// avatar's data. The refresh action and the CloseWindow override append to the same record, so its
// order is the order of the calls. Both logs accumulate: Shown(mark) repeats everything since the
// mark, and record grows until a test clears it, so later expectations include earlier entries.
class GuildHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    testsupport::SetUpWorldContent();
    me.data.Job = 1;
    me.data.GuildId = 31;
    ASSERT_TRUE(me.Make());
    // The action captures this and writes to record, so it may run only while the fixture lives.
    GGuildMgr::Get()->AddRefreshAction([this] { record.push_back("Guild.RefreshUI"); });
    badge.Watch(NewMarkType::Guild);
    Connect();
  }
  // The avatar goes first, while the world that the base class tears down still exists.
  void TearDown() override {
    me.Remove();
    HandlerTest::TearDown();
  }
  // Each text takes two steps: row 131016 points to 96001, whose Korean string is the box that the
  // join test expects. Row 131119 leads through 96002 to the reward's box in the same way.
  std::string ExtraSql() const override {
    return "INSERT INTO \"Type_UIGameString\" VALUES"
           " (131016, 'Guild_NonParticipationInfo_JoinApplyCompletePopUp_Text', '', 96001, '', 'FFFFFF', 0),"
           " (131119, 'Guild_JoinGuildInfo_RewardReceivePopUp_Text', '', 96002, '', 'FFFFFF', 0);"
           "INSERT INTO \"Lang_UIString_Kor\" VALUES (96001, '가입 신청 완료'), (96002, '출석 보상 수령');";
  }
  void CloseWindow(std::string_view window) override { record.push_back("CloseWindow " + std::string(window)); }
  // Puts a guild in place first, so that a null GetMyGuild() afterwards proves that the reply
  // cleared it.
  void StoreGuild() { GGuildMgr::Get()->SetMyGuild(std::make_shared<GGuildData>(GGuildData{.GuildId = 31, .Name = {}, .Comment = {}, .Members = {}, .Spells = {}})); }

  testsupport::LocalAvatar me;
  handlertest::BadgeWatch badge;
};

TEST_F(GuildHandlersTest, TheOwnGuildIsForgottenBeforeAFailureIsLookedAtAndStoredOnSuccess) {
  StoreGuild();
  const nettest::ShownMark mark = Mark();
  EXPECT_TRUE(Dispatch(Op::GUILD_INFO, 1403, ""));
  EXPECT_EQ(GGuildMgr::Get()->GetMyGuild(), nullptr);
  EXPECT_THAT(Shown(mark), ElementsAre("box [T]길드 멤버가 아닙니다."));
  EXPECT_THAT(record, IsEmpty());  // the windows are not refreshed

  // The record was not cleared after the failure, so exactly one refresh here belongs to the
  // success.
  ASSERT_TRUE(Deliver(Op::GUILD_INFO, 0, R"({"Data": {"GuildId": 31, "Name": "Wolves"}})"));
  ASSERT_NE(GGuildMgr::Get()->GetMyGuild(), nullptr);
  EXPECT_EQ(GGuildMgr::Get()->GetMyGuild()->Name, "Wolves");
  EXPECT_THAT(record, ElementsAre("Guild.RefreshUI"));
}

TEST_F(GuildHandlersTest, ASearchWithoutResultsShowsItsMessageAndRefreshesWithThePreviousSuggestions) {
  ASSERT_TRUE(Dispatch(Op::GUILD_FIND, 0, R"({"Keyword": "wo", "Datas": [{"GuildId": 8}, {"GuildId": 9}]})"));
  const nettest::ShownMark mark = Mark();
  ASSERT_TRUE(Dispatch(Op::GUILD_FIND, 1409, ""));
  EXPECT_EQ(Shown(mark).size(), 1u);
  ASSERT_NE(GGuildMgr::Get()->GetSuggestList(), nullptr);
  // The two entries are guilds 8 and 9 from the first search; the 1409 reply left them stored.
  EXPECT_EQ(GGuildMgr::Get()->GetSuggestList()->size(), 2u);
  EXPECT_THAT(record, ElementsAre("Guild.RefreshUI", "Guild.RefreshUI"));
}

TEST_F(GuildHandlersTest, AJoinIsAppliedAtOnceOrAwaitsApprovalAndLeavingEndsWithoutAGuild) {
  me.data.GuildId = 0;
  const nettest::ShownMark mark = Mark();
  // Guild id 0 in a successful reply means that approval is pending: the avatar stays without a
  // guild and the box says so. The next reply carries 44, which is written to the avatar at once
  // and shows no box.
  ASSERT_TRUE(Deliver(Op::GUILD_JOIN, 0, R"({"GuildId": 0})"));
  EXPECT_EQ(me.data.GuildId, 0);
  EXPECT_THAT(Shown(mark), ElementsAre("box 가입 신청 완료"));
  ASSERT_TRUE(Dispatch(Op::GUILD_JOIN, 0, R"({"GuildId": 44})"));
  EXPECT_EQ(me.data.GuildId, 44);
  EXPECT_TRUE(Dispatch(Op::GUILD_JOIN, 1404, R"({"GuildId": 45})"));  // failures are ignored
  EXPECT_EQ(me.data.GuildId, 44);
  // Three join replies but two window calls: the one with code 1404 opens nothing.
  EXPECT_THAT(record, ElementsAre("ShowWindow GUIWindowGGuild", "ShowWindow GUIWindowGGuild"));

  record.clear();
  StoreGuild();
  ASSERT_TRUE(Dispatch(Op::GUILD_LEAVE, 0, ""));
  EXPECT_EQ(me.data.GuildId, 0);
  EXPECT_EQ(GGuildMgr::Get()->GetMyGuild(), nullptr);
  EXPECT_THAT(Shown(mark), ElementsAre("box 가입 신청 완료", "box [T]길드 탈퇴 완료"));
  EXPECT_THAT(record, ElementsAre("ShowWindow GUIWindowGGuild"));

  record.clear();
  // Leaving has just reset both the avatar's guild id and the stored guild, so both are set again;
  // otherwise the disband checks would pass without the handler doing anything.
  me.data.GuildId = 31;
  StoreGuild();
  ASSERT_TRUE(Dispatch(Op::GUILD_DISBAND, 0, ""));
  EXPECT_EQ(me.data.GuildId, 0);
  EXPECT_EQ(GGuildMgr::Get()->GetMyGuild(), nullptr);
  EXPECT_THAT(record, ElementsAre("CloseWindow GUIWindowGGuild"));
}

TEST_F(GuildHandlersTest, TheAttendanceRewardTellsTheBadgeOnlyOnSuccess) {
  const nettest::ShownMark mark = Mark();
  // Compared with a reading taken here, not with zero, since setting up may already have notified
  // the badge.
  const int told = badge.told;
  ASSERT_TRUE(Dispatch(Op::GUILD_REWARD, 1411, ""));
  EXPECT_THAT(Shown(mark), ElementsAre("box [T]이미 출석보상을 수령받으셨습니다"));
  EXPECT_EQ(badge.told, told);
  EXPECT_THAT(record, IsEmpty());
  ASSERT_TRUE(Dispatch(Op::GUILD_REWARD, 0, ""));
  EXPECT_GT(badge.told, told);
  // The guild window's reset is the window manager's, and there is none here.
  EXPECT_THAT(record, IsEmpty());
  EXPECT_THAT(Shown(mark), ElementsAre("box [T]이미 출석보상을 수령받으셨습니다", "box 출석 보상 수령"));
}

TEST_F(GuildHandlersTest, SubCommandsReloadTheGuildWindowsWhateverTheCode) {
  const Op patternA[] = {Op::GUILD_ACCEPT,         Op::GUILD_REJECT,          Op::GUILD_LEADER, Op::GUILD_LEVELUP,
                         Op::GUILD_ASSIGN_MANAGER, Op::GUILD_RELEASE_MANAGER, Op::GUILD_SKILL_UP};
  for (Op op : patternA) {
    SCOPED_TRACE(ToString(op));
    record.clear();
    const nettest::ShownMark mark = Mark();
    EXPECT_TRUE(Dispatch(op, 0, ""));
    EXPECT_TRUE(Dispatch(op, 1403, ""));
    // Two replies but one box: code 0 shows nothing and 1403 shows its message, while both
    // refresh.
    EXPECT_THAT(Shown(mark), ElementsAre("box [T]길드 멤버가 아닙니다."));
    EXPECT_THAT(record, ElementsAre("Guild.RefreshUI", "Guild.RefreshUI"));
  }
  record.clear();
  EXPECT_TRUE(Dispatch(Op::GUILD_ATTENDANCE, 1403, ""));
  EXPECT_THAT(record, IsEmpty());  // the reset goes to the window manager
  record.clear();
  EXPECT_FALSE(Dispatch(Op::GUILD_JOIN_LIST, 1403, ""));
  EXPECT_THAT(record, IsEmpty());  // the reset goes to the window manager
  record.clear();
  EXPECT_TRUE(Dispatch(Op::GUILD_JOIN_LIST, 0, R"({"JoinList": [{"PlayerId": 5}]})"));
  EXPECT_EQ(GGuildMgr::Get()->GetMemberList().size(), 1u);
  // An empty body, an object without the list and an explicit null all count as no list, and the
  // reply is still accepted.
  for (const char* noList : {"", "{}", R"({"JoinList": null})"}) {
    EXPECT_TRUE(Dispatch(Op::GUILD_JOIN_LIST, 0, noList)) << noList;  // no list keeps the stored one
    EXPECT_EQ(GGuildMgr::Get()->GetMemberList().size(), 1u) << noList;
  }
  EXPECT_TRUE(Dispatch(Op::GUILD_JOIN_LIST, 0, R"({"JoinList": []})"));  // an empty list empties it
  EXPECT_TRUE(GGuildMgr::Get()->GetMemberList().empty());
  // Another guild's details reach the detail view; a failure only its message.
  GGuildData shown;
  // The action holds a reference to the local variable shown, so no guild details may be delivered
  // after this test's body ends.
  GGuildMgr::Get()->AddRefreshDataAction([&](const GGuildData& data) { shown = data; });
  EXPECT_TRUE(Dispatch(Op::GUILD_QUERY, 0, R"({"Data": {"GuildId": 8, "Name": "Owls"}})"));
  EXPECT_EQ(shown.Name, "Owls");
  // Unlike the join list, a details reply without its data is refused even with code 0.
  EXPECT_FALSE(Dispatch(Op::GUILD_QUERY, 0, "{}"));
  EXPECT_FALSE(Dispatch(Op::GUILD_QUERY, 0, ""));
}

}  // namespace
