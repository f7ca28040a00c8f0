// The death window: the price of a revival by how many were bought in the
// stage, the cover over a revival the player cannot pay, the count-down that
// gives the stage up, and giving up at once once no revival is left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GSeams.h"
#include "engine/widgets/Sprite.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "ui/hud/GUIDeath.h"
#include "ui/hud/GUIWindowDeath.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

constexpr int16_t kGiveUp = static_cast<int16_t>(OperationCode::GAME_GIVEUP);
constexpr int16_t kRestart = static_cast<int16_t>(OperationCode::GAME_RESTART);

class GUIWindowDeathTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // A stage whose revivals cost 10 crystals, then 2000 dena, then 30 crystals.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql",
                                    "masterdata/content_fields.sql", "masterdata/content_items.sql"},
                                   R"SQL(
      INSERT INTO "Lang_UIString_Kor" VALUES (9931, '{0}초 후 포기'), (9932, '{0}개');
      INSERT INTO "Type_UIGameString" VALUES (81203, 'Battle_Death_TimeValue', '', 9931, '', 'FFFFFF', 0),
        (81204, 'Battle_Death_ReviveValue', '', 9932, '', 'FFFFFF', 0);
      INSERT INTO "Item" ("ID", "Icon") VALUES (3, 'Icon_Crystal'), (4, 'Icon_Dena');
      INSERT INTO "Field" ("ID", "StageName", "FieldType", "RevivePriceType01", "RevivePriceCount01",
        "RevivePriceType02", "RevivePriceCount02", "RevivePriceType03", "RevivePriceCount03")
        VALUES (70001, 'Stage', 2, 2, 10, 6, 2000, 2, 30);)SQL");
    // Field 70001 exists only in the rows installed above, so the master data has to come first.
    ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(70001, 1));
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  }
  void TearDown() override {
    UITest::TearDown();
    testsupport::EndMainThreadReads();
  }
  // By class name, as the avatar's death opens it.
  GUIDeath* Show() {
    // The show may take some frames, so the engine is stepped while it is pending, up to the limit
    // of 5. A window that closes itself at once is a valid outcome, so success is left for the
    // caller to check.
    GUIWindowBase* w = mgr->ShowUIByName("GUIWindowDeath", {});
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w ? w->GetComponentInChildren<GUIDeath>() : nullptr;
  }
  int Sent(int16_t op) {
    // Each match adds one, as the comparison yields 0 or 1. The total covers the whole test, not
    // the time since the last call.
    int n = 0;
    for (const auto& f : server.Messages()) n += f.opCode == op;
    return n;
  }
  testsupport::StandInGameServer server;
};

TEST_F(GUIWindowDeathTest, TheRevivalPriceFollowsTheRevivalsBoughtAndACoverShowsWhenThePlayerIsShort) {
  struct Case {
    int32_t order, crystal, dena;
    const char* icon;
    const char* price;
    bool covered;
  };
  // Both sides of the price are tried: 10 crystals pay for a price of 10, while 9 do not, even
  // with 5000 dena. In the same way 99 crystals do not help when 1999 dena fall short of 2000.
  const std::vector<Case> cases = {
      {0, 10, 0, "Icon_Crystal", "10개", false}, {0, 9, 5000, "Icon_Crystal", "10개", true},
      {1, 0, 2000, "Icon_Dena", "2000개", false}, {1, 99, 1999, "Icon_Dena", "2000개", true},
      {2, 30, 0, "Icon_Crystal", "30개", false},
  };
  for (const Case& c : cases) {
    // Gives each row its own number in a failure message: order 1 with 99 crystals reads 100099.
    SCOPED_TRACE(c.order * 100000 + c.crystal);
    GUserDataMgr* user = GUserDataMgr::Get();
    user->ReviveOrderValue = c.order;
    user->Crystal = c.crystal;
    user->Dena = c.dena;
    GUIDeath* death = Show();
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(death->ReqSprite->spriteName(), c.icon);
    EXPECT_EQ(death->ReviveText->m_LabelText, c.price);
    EXPECT_EQ(death->ReviveBlock->activeSelf(), c.covered);
    EXPECT_TRUE(mgr->IsVisible<GUIWindowDeath>());
    // Closed between rows so that the next one opens the window anew with its own values.
    mgr->CloseUI<GUIWindowDeath>(false);
    Step(2);
  }
  // Closing the window from outside is not giving up, so five closes must have sent nothing.
  EXPECT_EQ(Sent(kGiveUp), 0);
}

TEST_F(GUIWindowDeathTest, TheCountDownShowsFiveToOneAndThenGivesTheStageUpOnce) {
  GUserDataMgr::Get()->ReviveOrderValue = 0;
  GUIDeath* death = Show();
  ASSERT_NE(death, nullptr);
  std::vector<std::string> shown;
  // 70 frames of 0.1 seconds make 7 seconds, enough for the five-second count while still ending
  // the loop if the window never closes.
  for (int frame = 0; frame < 70 && mgr->IsVisible<GUIWindowDeath>(); ++frame) {
    Step(1, 0.1f);
    const std::string& text = death->DeathText->m_LabelText;
    // Visibility is asked again because the step just made may have closed the window. A text that
    // stays for several frames is kept once.
    if (mgr->IsVisible<GUIWindowDeath>() && (shown.empty() || shown.back() != text)) shown.push_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5초 후 포기", "4초 후 포기", "3초 후 포기", "2초 후 포기", "1초 후 포기"}));
  EXPECT_FALSE(mgr->IsVisible<GUIWindowDeath>());
  // Waits for one or more, so that a double send is caught by the exact count after ten further
  // frames.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Sent(kGiveUp) >= 1; }));
  Step(10);
  EXPECT_EQ(Sent(kGiveUp), 1);
  EXPECT_EQ(Sent(kRestart), 0);
}

TEST_F(GUIWindowDeathTest, NoRevivalLeftGivesUpAtOnceAndARevivalAsksTheServer) {
  // The stage prices three revivals, at orders 0 to 2, so order 3 has none left.
  GUserDataMgr::Get()->ReviveOrderValue = 3;
  Show();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowDeath>());
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Sent(kGiveUp) == 1; }));

  GUserDataMgr::Get()->ReviveOrderValue = 0;
  GUserDataMgr::Get()->Crystal = 10;
  GUIDeath* death = Show();
  ASSERT_NE(death, nullptr);
  death->Revive();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Sent(kRestart) == 1; }));
  EXPECT_FALSE(mgr->IsVisible<GUIWindowDeath>());
  // This one is from the first half of the test; the revival must not add another.
  EXPECT_EQ(Sent(kGiveUp), 1);
}

}  // namespace
