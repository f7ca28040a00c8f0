// The missions: the lists per category and tab, the rows a mission needs,
// updates, the reward answers with the chain rules of each category, the
// mission badge's count and the list asked for again at midnight.

#include <gmock/gmock.h>

#include "net/protocol/OperationCode.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkInfo_Mission.h"
#include "player/badges/GNewMarkMgr.h"
#include "stage/GStageWindows.h"
#include "stage/missions/GMissionMgr.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/WireWaits.h"
#include "support/WorldFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Category = Type_MissionCategory;

GMission M(int32_t id, Category category, int32_t count = 0, bool rewarded = false) {
  GMission m;
  m.Id = id;
  m.Category = static_cast<int32_t>(category);
  m.Count = count;
  m.IsReward = rewarded;
  return m;
}

class GMissionMgrTest : public testsupport::WorldTest, public GStageWindows {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The added rows set up the chain cases. General 210 and 212 share group 22 with grades 1 and
    // 2, so 210 has a successor and 212 ends the group; 202 sits alone in group 21 as the
    // neighbour of another group. Period row 12 has order -1 to test a mission that must stay out
    // of the list.
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/guild_mission_holystone.sql"},
                      R"SQL(
      INSERT INTO "Mission_Period" ("ID", "Category", "MissionDetail", "MissionOrder", "MissionValue") VALUES
        (12, 1, 1, -1, 5), (14, 1, 1, 2, 5), (15, 1, 1, 3, 5), (16, 1, 1, 4, 5);
      INSERT INTO "Mission_General" ("ID", "Category", "MissionDetail", "MissionOrder", "GroupID", "Grade",
        "MissionValue") VALUES (202, 2, 4, 3, 21, 1, 10), (210, 2, 4, 4, 22, 1, 10), (212, 2, 4, 5, 22, 2, 10);
      INSERT INTO "Mission_Event" ("ID", "Category", "MissionDetail", "MissionOrder", "GroupID", "Grade",
        "MissionValue") VALUES (402, 5, 35, 2, 40, 2, 3), (410, 5, 35, 3, 41, 1, 3), (411, 5, 35, 4, 42, 1, 3);
    )SQL");
    // Must come before the first list is loaded, or the refresh that load causes would not reach
    // RefreshMissions below.
    GStageWindows::Borrow(*this);
    me.data.Job = 1;
    me.data.Level = 10;
    ASSERT_NE(me.Make(), nullptr);
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, game));
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the reads started on the engine end before the base fixture is torn
    // down.
    testsupport::EndMainThreadReads();
    WorldTest::TearDown();
  }
  static GMissionMgr* Missions() { return GMissionMgr::Get(); }
  // Goes through the same handler as a server answer, with result 0. A new list replaces the one
  // before it, which lets one test load several times.
  static bool Load(std::vector<GMission> missions) {
    NDMissionList list;
    for (const GMission& m : missions) list.Missions.emplace_back(m);
    return Missions()->Recv_FullList(&list, 0);
  }
  static std::vector<int32_t> Ids(const std::vector<const GMissionInfo*>& infos) {
    std::vector<int32_t> ids;
    for (const GMissionInfo* i : infos) ids.push_back(i->NDData.Id);
    return ids;
  }
  // Gives ids in stored order, not the tab's sorted order. A category without data yields an empty
  // vector, so an IsEmpty check holds whether the data is gone or merely empty.
  static std::vector<int32_t> Ids(Category category) {
    std::vector<int32_t> ids;
    if (GMissionsData* data = Missions()->GetTypeRef(category))
      for (const GMissionInfo& i : data->GetDatas()) ids.push_back(i.NDData.Id);
    return ids;
  }
  // The mission lists the client asked for since the last call, counted once
  // the server holds all the client wrote: a request sent by then is in.
  size_t ListRequests() {
    EXPECT_TRUE(testsupport::ServerHoldsAllWritten(game));
    const size_t all = game.Bodies(static_cast<int16_t>(OperationCode::MISSION_LIST)).size();
    const size_t fresh = all - lists;
    lists = all;
    return fresh;
  }
  // A missing badge record counts as 0, the same as one that holds no ids.
  static int32_t BadgeIds() {
    auto* info = GNewMarkMgr::Get()->GetInfoAs<GNewMarkInfo_Mission>(NewMarkType::Mission);
    return info ? info->GetIdCount() : 0;
  }

  void RefreshMissions(Category category) override { refreshed.push_back(category); }

  testsupport::StandInGameServer game;
  testsupport::LocalAvatar me;
  std::vector<Category> refreshed;
  size_t lists = 0;
};

TEST_F(GMissionMgrTest, ATabListsItsMissionsNotRewardedFirstThenRewardableFirst) {
  ASSERT_TRUE(Load({M(10, Category::PeriodMission, 0), M(14, Category::PeriodMission, 5, true),
                    M(15, Category::PeriodMission, 0), M(11, Category::PeriodMission, 30),
                    M(16, Category::PeriodMission, 1), M(12, Category::PeriodMission, 9)}));
  GMissionsData* period = Missions()->GetMissionData(Category::PeriodMission);
  ASSERT_NE(period, nullptr);
  // Mission 12's row has order -1: not listed, with the period text.
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Mission_Period does not exit Id : 12"));
  // Mission 11 leads because its reward can be claimed. 15 and 16 follow by their row orders 3 and
  // 4, although 16 has more progress. 14 has order 2 but is already rewarded, so it goes last. 10
  // is absent here because it is handed out by GetFirstOrder instead.
  EXPECT_THAT(Ids(period->GetSortList(Category::PeriodMission, 1)), ElementsAre(11, 15, 16, 14));
  ASSERT_NE(period->GetFirstOrder(Category::PeriodMission, 1), nullptr);
  EXPECT_EQ(period->GetFirstOrder(Category::PeriodMission, 1)->NDData.Id, 10);
  EXPECT_EQ(period->GetFirstOrder(Category::PeriodMission, 2), nullptr);
  // Every category's window was told; a category without missions is none.
  EXPECT_THAT(refreshed, ElementsAre(Category::PeriodMission));
  EXPECT_EQ(Missions()->GetMissionData(Category::GeneralMission), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "This Category is Null : GeneralMission"));
  // Event missions are filled from their own table.
  ASSERT_TRUE(Load({M(400, Category::EventMission, 3), M(7, Category::TitleMission)}));
  EXPECT_THAT(Ids(Category::EventMission), ElementsAre(400));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "CreateData Failed. Id : 7"));
  EXPECT_EQ(Missions()->GetTypeRef(Category::TitleMission), nullptr);
}

TEST_F(GMissionMgrTest, AnUpdateReplacesItsMissionsAndOneOfAnUnknownCategoryDropsThemAll) {
  ASSERT_TRUE(Load({M(10, Category::PeriodMission), M(200, Category::GeneralMission)}));
  NDMissionUpdate update;
  // Mission 99 is not in the loaded list. The update still succeeds, but 99 is not added; just 10
  // takes its new count and becomes claimable.
  update.UpdatedMissions = {M(10, Category::PeriodMission, 5), M(99, Category::PeriodMission, 1)};
  ASSERT_TRUE(Missions()->Recv_Update(&update, 0));
  EXPECT_EQ(Missions()->GetTypeRef(Category::PeriodMission)->GetDatas()[0].NDData.Count, 5);
  EXPECT_THAT(Ids(Category::PeriodMission), ElementsAre(10));
  EXPECT_EQ(Missions()->GetCanClearCount(), 1);
  // No monthly missions were loaded, so this update has nothing to replace. The handler returns
  // false and drops the period and general missions too.
  update.UpdatedMissions = {M(301, Category::MonthlySequentialMission, 1)};
  EXPECT_FALSE(Missions()->Recv_Update(&update, 0));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Client's MissionData must have a Server's UpdateData"));
  EXPECT_THAT(Ids(Category::PeriodMission), IsEmpty());
  EXPECT_THAT(Ids(Category::GeneralMission), IsEmpty());
  EXPECT_FALSE(Missions()->Recv_Update(&update, 1300));
}

TEST_F(GMissionMgrTest, ARewardWithoutANextMissionEndsItsChainOnlyWhereTheTableSaysSo) {
  struct Case {
    Category category;
    int32_t id;
    bool last;
    const char* warning;  // "" for none
  };
  // The third column is both whether the chain ends and the IsReward flag expected afterwards: a
  // mission that should have had a successor stays unrewarded when the answer brings none.
  const Case cases[] = {
      {Category::PeriodMission, 11, true, ""},
      {Category::GeneralMission, 200, false, "It has Some Error"},  // 201 is of its group
      {Category::GeneralMission, 201, true, ""},                    // 202 is of another group
      {Category::GeneralMission, 210, false, "Check DBC_Mission_General Table."},  // 212 grades higher
      {Category::GeneralMission, 212, true, ""},
      {Category::SequentialMission, 6, true, ""},                   // the table's last id
      {Category::SequentialMission, 3, false, "New Mission is null"},
      {Category::MonthlySequentialMission, 301, false, "It has Some Error"},
      {Category::MonthlySequentialMission, 302, true, ""},
      {Category::EventMission, 400, false, "Check DBC_Mission_Event Table."},  // 402 grades higher
      {Category::EventMission, 402, true, ""},
      {Category::EventMission, 410, false, "Next Mission is Avaliable. But NDData is wrong. Chk Server Logic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id));
    // The count of 100 is far above the values of the rows added in SetUp. Reloading leaves the
    // case's mission at index 0, where the flag is read below.
    ASSERT_TRUE(Load({M(c.id, c.category, 100)}));
    // Several cases expect the same warning text, so an earlier case's line must not satisfy a
    // later one.
    m_console->Clear();
    std::vector<std::string> heard;
    Missions()->Send_Completed(c.id, static_cast<int32_t>(c.category),
                               [&](const std::any& code) { heard.push_back("ok " + std::to_string(std::any_cast<int32_t>(code))); },
                               [&](int32_t code) { heard.push_back("failed " + std::to_string(code)); });
    // NewMission is left unset, which is how the answer says that no next mission follows.
    NDMissionRewardUpdate result;
    result.PrevMissionId = c.id;
    result.PrevMissionCategory = static_cast<int32_t>(c.category);
    EXPECT_TRUE(Missions()->Recv_Completed(&result, 0));
    // The success callback runs even in the cases that warn: a broken chain is logged but does not
    // turn the reward into a failure.
    EXPECT_THAT(heard, ElementsAre("ok 0"));
    EXPECT_EQ(Missions()->GetTypeRef(c.category)->GetDatas().at(0).NDData.IsReward, c.last);
    // An empty text skips the check; it does not assert that the console stayed silent.
    if (*c.warning) { EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, c.warning)); }
  }
}

TEST_F(GMissionMgrTest, ARewardToTheMailboxCountsAsSuccessAndTheNextMissionTakesTheOldOnesPlace) {
  ASSERT_TRUE(Load({M(200, Category::GeneralMission, 10), M(202, Category::GeneralMission)}));
  std::vector<std::string> heard;
  Missions()->Send_Completed(200, 2, [&](const std::any& code) { heard.push_back("ok " + std::to_string(std::any_cast<int32_t>(code))); },
                             [&](int32_t code) { heard.push_back("failed " + std::to_string(code)); });
  // Mission 200 has reached its value and 202 has no progress, so one badge id is expected. It
  // falls to 0 below because the successor 201 arrives with a count of 3, not yet enough.
  EXPECT_EQ(BadgeIds(), 1);
  NDMissionRewardUpdate result;
  result.PrevMissionId = 200;
  result.PrevMissionCategory = 2;
  result.NewMission = M(201, Category::GeneralMission, 3);
  // Result 1451 is nonzero but is handled as success: the list is updated and the success callback
  // receives the code itself.
  EXPECT_TRUE(Missions()->Recv_Completed(&result, 1451));
  EXPECT_THAT(Ids(Category::GeneralMission), ElementsAre(202, 201));  // placed at the old order (1)
  EXPECT_EQ(BadgeIds(), 0);
  // Another error reaches the failure callback; an unknown category is refused.
  EXPECT_FALSE(Missions()->Recv_Completed(&result, 1300));
  // Here the result is 0 but the category is refused. Neither callback runs, which is why the list
  // checked below holds two entries after three answers.
  result.PrevMissionCategory = 4;
  EXPECT_FALSE(Missions()->Recv_Completed(&result, 0));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "NDMissionRewardUpdate Result Data is wrong. Id : 200"));
  EXPECT_THAT(heard, ElementsAre("ok 1451", "failed 1300"));
  // The callbacks stay until cleared.
  Missions()->Packet_Clear();
  // The handler still reports failure by its return value; with the callbacks cleared, the count
  // of entries stays at 2.
  EXPECT_FALSE(Missions()->Recv_Completed(&result, 1300));
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GMissionMgrTest, ABadgeCountThatDisagreesAsksForTheListOnceAndAConsistentOneNothing) {
  ASSERT_TRUE(Load({M(10, Category::PeriodMission, 5), M(11, Category::PeriodMission, 30),
                    M(200, Category::GeneralMission, 10)}));
  ListRequests();
  EXPECT_EQ(BadgeIds(), 3);
  EXPECT_EQ(Missions()->GetCanClearCount(), 3);
  EXPECT_EQ(ListRequests(), 0u);
  // The badges lost one: cleared, and one list asked for while its answer is awaited.
  GNewMarkMgr::Get()->ClearInfo(NewMarkType::Mission);
  // One badge now stands against three claimable missions, which is the mismatch the next call
  // detects.
  GNewMarkMgr::Get()->OnAddNewData(NewMarkType::Mission, M(10, Category::PeriodMission, 5));
  EXPECT_EQ(Missions()->GetCanClearCount(), 3);
  // The badges are at 0 by now and still disagree with the 3 missions, but no second request goes
  // out. The returned count comes from the mission lists, so it stays 3 throughout.
  EXPECT_EQ(Missions()->GetCanClearCount(), 3);
  EXPECT_EQ(ListRequests(), 1u);
  EXPECT_EQ(BadgeIds(), 0);
  // The answer brings the badges back: nothing more is asked.
  ASSERT_TRUE(Load({M(10, Category::PeriodMission, 5), M(11, Category::PeriodMission, 30),
                    M(200, Category::GeneralMission, 10)}));
  EXPECT_EQ(Missions()->GetCanClearCount(), 3);
  EXPECT_EQ(ListRequests(), 0u);
}

TEST_F(GMissionMgrTest, MidnightAsksForTheWholeListAgain) {
  // Called for its effect alone: nothing else in this test reaches for the manager before the
  // attendance update.
  Missions();
  ListRequests();
  // The attendance update plays the part of midnight. No mission call is made in between, so the
  // one request counted next comes from this update.
  GUserDataMgr::Get()->UpdateAttendance(std::make_shared<NDAttend>());
  EXPECT_EQ(ListRequests(), 1u);
}

}  // namespace
