// The shop, membership, attendance and military-rank handlers through the
// client's dispatcher: a purchase's failure reaches its callback, a benefit
// joins the player's set once and lights the badge, a refused attendance
// changes nothing, and a rank growth opens its window and is tracked by the
// next rank's row.

#include <gmock/gmock.h>

#include "handlers/HandlerTest.h"
#include "handlers/ShopHandlers.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GShopMgr.h"
#include "support/LocalAvatar.h"
#include "support/WorldFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

class ShopHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    testsupport::SetUpWorldContent();
    me.data.Job = 1;
    badge.Watch(NewMarkType::Membership);
    Connect();
  }
  void TearDown() override {
    me.Remove();
    HandlerTest::TearDown();
  }
  std::string ExtraSql() const override {
    return "CREATE TABLE IF NOT EXISTS \"MilitaryRank\" (\"ID\" INT PRIMARY KEY, \"MilitaryRankName\" INT,"
           " \"RankOrder\" INT, \"MaxGrade\" INT, \"RequirePoint\" INT, \"SpellID\" INT, \"Script_Lang\" INT,"
           " \"Icon\" TEXT);"
           "INSERT INTO \"MilitaryRank\" VALUES (4, 40, 4, 5, 400, 0, 0, 'R4'), (5, 50, 5, 5, 500, 0, 0, 'R5');";
  }
  std::vector<std::string> RankEvents() const { return TrackedEvents("_C:Play _E:RankPoint"); }
  testsupport::LocalAvatar me;
  handlertest::BadgeWatch badge;
};

TEST_F(ShopHandlersTest, ABenefitJoinsThePlayersSetOnlyWhenNoneOfItsBitsIsHeld) {
  me.data.MemberShipBenefit = 1;
  ASSERT_TRUE(me.Make());
  // flag: the set afterwards and whether the badge was told
  const std::tuple<int32_t, int32_t, bool> steps[] = {{2, 3, true}, {2, 3, false}, {3, 3, false}, {12, 15, true}};
  for (const auto& [flag, held, told] : steps) {
    SCOPED_TRACE(flag);
    const int before = badge.told;
    EXPECT_TRUE(Dispatch(Op::MEMBERSHIP_BENEFIT, 0, "{\"Flag\": " + std::to_string(flag) + "}"));
    EXPECT_EQ(me.data.MemberShipBenefit, held);
    EXPECT_EQ(badge.told > before, told);
  }
  EXPECT_FALSE(Dispatch(Op::MEMBERSHIP_BENEFIT, 0, ""));
}

TEST_F(ShopHandlersTest, APurchaseFailureReachesItsCallbackWithTheCode) {
  std::vector<int32_t> failed;
  std::vector<int32_t> bought;
  GShopMgr::Get()->Send_NpcBuyItem(
      3001, [&](const std::any& data) { bought.push_back(std::any_cast<NDNpcShopBuy>(data).ShopId); },
      [&](int32_t code) { failed.push_back(code); });
  ASSERT_TRUE(Deliver(Op::NPC_SHOP_BUY, 1601, R"({"ShopId": 3001, "Count": 1})"));
  EXPECT_THAT(failed, ElementsAre(1601));
  EXPECT_THAT(bought, IsEmpty());
  // The shop's own purchase fails with the server's box for the code.
  GShopMgr::Get()->Send_ShopBuyItem(3001, true);
  const nettest::ShownMark mark = Mark();
  ASSERT_TRUE(Deliver(Op::SHOP_BUY, 1601, R"({"ItemId": 3001, "Count": 1})"));
  EXPECT_THAT(Shown(mark), ElementsAre("box System Error. ErrorCode[1601]"));
  EXPECT_FALSE(GShopMgr::Get()->IsWaiting());
  // The goods list answers its request; without a record and a request it is refused.
  std::vector<std::string> info;
  GShopMgr::Get()->Send_RequestInfo([&](const std::any&) { info.push_back("goods"); },
                                    [&](int32_t code) { info.push_back("failed " + std::to_string(code)); });
  EXPECT_FALSE(Dispatch(Op::NPC_SHOP_INFO, 1150, ""));
  EXPECT_THAT(info, ElementsAre("failed 1150"));
}

TEST_F(ShopHandlersTest, ARefusedAttendanceLeavesTheRecordAsItWas) {
  const auto before = GUserDataMgr::Get()->AttendanceInfo;
  EXPECT_FALSE(Dispatch(Op::ATTEND_INFO, 500, R"({"VipAttend": true, "Count": 9})"));
  EXPECT_EQ(GUserDataMgr::Get()->AttendanceInfo, before);
}

TEST_F(ShopHandlersTest, ARankGrowthOpensItsWindowAndIsTrackedByTheNextRanksRow) {
  ASSERT_TRUE(me.Make());
  ASSERT_TRUE(Dispatch(Op::MILITARY_GROW, 0, R"({"Ability": 2, "Grade": 4, "NewGrade": 5, "MilPoint": 30})"));
  EXPECT_THAT(record, ElementsAre("ShowWindow GUIWindowMilitaryRank"));
  auto events = RankEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find(";50;"), std::string::npos) << events[0];   // rank 5's name
  EXPECT_NE(events[0].find(";500;"), std::string::npos) << events[0];  // its points
  // No row after the grade: the window still opens, nothing is tracked.
  record.clear();
  ASSERT_TRUE(Dispatch(Op::MILITARY_GROW, 0, R"({"Ability": 77, "Grade": 9})"));
  EXPECT_THAT(record, ElementsAre("ShowWindow GUIWindowMilitaryRank"));
  EXPECT_EQ(RankEvents().size(), 1u);
  EXPECT_TRUE(Logged("no military rank after grade 9"));
  // A refused growth, and one without its record, open nothing.
  record.clear();
  EXPECT_FALSE(Dispatch(Op::MILITARY_GROW, 1200, R"({"Ability": 2, "Grade": 4})"));
  EXPECT_FALSE(Dispatch(Op::MILITARY_GROW, 0, ""));
  EXPECT_THAT(record, IsEmpty());
}

}  // namespace
