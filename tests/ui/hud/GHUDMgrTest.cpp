// The head-up display's one entry point: which window a mode gets, the frame
// registrations that wait for a HUD, commands without one, the level rule and
// the HUD's life within a mode.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/GLog.h"
#include "core/ObjectArray.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "net/protocol/GUnitData.h"
#include "support/InstantModes.h"
#include "support/RecordingHud.h"
#include "support/UITest.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GHudValue.h"
#include "ui/hud/GUIHUD_Base.h"
#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/hud/topbar/GUITopBarWindow.h"

namespace {

using Kind = GUIHUD_Unit::eType;

// A window opened by its class name: what it was shown with, its first
// parameter, as "FadedByName <n>".
class FadedByName : public GUIWindow {
 public:
  static std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
  }
  void onShow(const ObjectArray& p) override {
    GUIWindow::onShow(p);
    std::string entry("FadedByName");
    if (!p.empty()) entry.append(" ").append(std::to_string(std::any_cast<int>(p.front())));
    Shown().push_back(std::move(entry));
  }
};

std::shared_ptr<GUnitData> Unit(uint64_t id) {
  auto u = std::make_shared<GUnitData>();
  u->ObjectId = id;
  u->Hp = 50;
  u->HpMax = 100;
  return u;
}

class GHUDMgrTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    EnableLog();
    engine::RegisterComponent<FadedByName>("FadedByName");
    FadedByName::Shown().clear();
  }
  void Run(float seconds) { m_engine->StepSeconds(seconds, 0.05f); }
  GHUDMgr& Hud() { return *GHUDMgr::Get(); }
};

TEST_F(GHUDMgrTest, PlayersFramesAskedForBeforeAHudWaitForTheNextShowAndOthersAreDropped) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  const auto avatar = Unit(1), ally = Unit(2), leaving = Unit(3), target = Unit(4), boss = Unit(5);
  EXPECT_FALSE(Hud().RegisterUI(avatar, UIUnitType::Avatar, false, nullptr));
  EXPECT_FALSE(Hud().RegisterUI(ally, UIUnitType::Party, false, nullptr));
  EXPECT_FALSE(Hud().RegisterUI(leaving, UIUnitType::Party, false, nullptr));
  EXPECT_FALSE(Hud().RegisterUI(target, UIUnitType::Monster, true, nullptr));
  EXPECT_FALSE(Hud().RegisterUI(boss, UIUnitType::MonsterBoss, true, nullptr));
  ASSERT_EQ(Hud().Reserves().size(), 3u);
  Hud().UnRegisterUI(leaving);  // gone before the HUD shows: no frame for it
  ASSERT_EQ(Hud().Reserves().size(), 2u);

  Hud().Show();
  ASSERT_NE(Hud().CurHUD.Get(), nullptr);
  EXPECT_TRUE(Hud().Reserves().empty());
  EXPECT_EQ(Hud().GetUITypeFromID(1), Kind::Battle_Avatar);
  EXPECT_EQ(Hud().GetUITypeFromID(2), Kind::Battle_Party);
  EXPECT_EQ(Hud().GetUITypeFromID(3), Kind::None);
  EXPECT_EQ(Hud().GetUITypeFromID(4), Kind::None);
  EXPECT_EQ(Hud().GetUITypeFromID(5), Kind::None);
  EXPECT_EQ(Hud().GetTypeCount(Kind::Battle_Party), 1);

  // With the HUD there, every kind registers at once.
  EXPECT_TRUE(Hud().RegisterUI(boss, UIUnitType::MonsterBoss, true, nullptr));
  EXPECT_EQ(Hud().GetUITypeFromID(5), Kind::Battle_MonsterBoss);
}

TEST_F(GHUDMgrTest, ACommandWithoutAHudIsLoggedByNameAndTheTimeLimitIsKeptAnyway) {
  GLog::Get()->AddType(eGLog::Counter0);
  Hud().Command(GUIHUD_Command::AutoSpell_Show);
  EXPECT_TRUE(m_console->Contains("Cur hud is Null. type : AutoSpell_Show"));
  Hud().Command(GUIHUD_Command::TimmerUpdate, 90.5f);
  EXPECT_FLOAT_EQ(Hud().CurModeInitTime(), 90.5f);

  testsupport::RecordingHud& hud = *testsupport::RecordingHud::Install();
  Hud().Command(GUIHUD_Command::TimmerUpdate, std::string("120"));
  EXPECT_FLOAT_EQ(Hud().CurModeInitTime(), 120.0f);
  EXPECT_EQ(hud.log, (std::vector<std::string>{"Command TimmerUpdate 120"}));
}

TEST_F(GHUDMgrTest, OnlyARisingLevelReachesTheFrames) {
  testsupport::RecordingHud& hud = *testsupport::RecordingHud::Install();
  struct Case {
    std::any from, to;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {{10, 10, {}},
                                   {10, 9, {}},
                                   {10, 11, {"Lv 9 11"}},
                                   {std::string("10"), int64_t{12}, {"Lv 9 12"}},
                                   {std::any{}, 1, {"Lv 9 1"}}};
  for (const Case& c : cases) {
    hud.log.clear();
    Hud().OnChangeLv(9, c.from, c.to);
    EXPECT_EQ(hud.log, c.log) << GHudValue::ToText(c.from) << " -> " << GHudValue::ToText(c.to);
  }
}

TEST_F(GHUDMgrTest, AHiddenHudKeepsItsFramesAndEndsOnceAtTheEndOfItsMode) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  Hud().LoadRes(eModeType::BattleField);
  GUIWindow* window = Hud().CurWindow.Get();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(Hud().CurHUD.Get(), nullptr);  // found while the window is still hidden
  EXPECT_FALSE(mgr->IsVisible<GUIHUD_BattleCommonWindow>());
  EXPECT_TRUE(Hud().RegisterUI(Unit(1), UIUnitType::Avatar, false, nullptr));  // lands on the hidden HUD

  Hud().Show();
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUIHUD_BattleCommonWindow>());
  Hud().Hide();
  Step(3);
  EXPECT_FALSE(mgr->IsVisible<GUIHUD_BattleCommonWindow>());
  EXPECT_EQ(Hud().GetUITypeFromID(1), Kind::Battle_Avatar);
  Hud().Show();
  Step(3);
  EXPECT_EQ(Hud().CurWindow.Get(), window);
  EXPECT_TRUE(mgr->IsVisible<GUIHUD_BattleCommonWindow>());

  Hud().EndMode(eModeType::BattleField);  // the result screen
  Step(3);
  EXPECT_EQ(Hud().CurHUD.Get(), nullptr);
  EXPECT_EQ(Hud().CurWindow.Get(), nullptr);
  EXPECT_FALSE(mgr->IsVisible<GUIHUD_BattleCommonWindow>());
  EXPECT_EQ(mgr->GetUI<GUIHUD_BattleCommonWindow>(), window);  // kept for the next battle
  m_console->Clear();
  Hud().EndMode(eModeType::BattleField);  // the mode's end: nothing left to end
  Hud().Hide();
  EXPECT_TRUE(m_console->Contains("This Obj doesn't have GUIHUD_Base"));
}

TEST_F(GHUDMgrTest, AModeWithoutAHudShowsNothing) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::CharacterSelect));
  Hud().LoadRes(eModeType::CharacterSelect);
  Hud().Show();
  EXPECT_TRUE(m_console->Contains("This Init only HUD MODE"));
  EXPECT_EQ(Hud().CurWindow.Get(), nullptr);
  EXPECT_EQ(mgr->GetUI<GUITopBarWindow>(), nullptr);
}

TEST_F(GHUDMgrTest, TheOpenFieldShowsTheTopBarAndItsWindowAndReadiesTheFadeWindow) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  Hud().LoadRes(eModeType::OpenField);
  ASSERT_NE(mgr->GetUI<GUITopBarWindow>(), nullptr);
  EXPECT_FALSE(mgr->IsVisible<GUITopBarWindow>());  // loaded, not shown
  // Before the display: no fade window, the window opens at once.
  GUIMgr::FadeUIOf("FadedByName", ObjectArray{1});
  Step(3);
  EXPECT_EQ(FadedByName::Shown(), std::vector<std::string>{"FadedByName 1"});
  EXPECT_EQ(mgr->GetUI<GUIFadeWindow>(), nullptr);
  FadedByName::Shown().clear();

  Hud().Show();
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUITopBarWindow>());
  GUIFadeWindow* fade = mgr->GetUI<GUIFadeWindow>();
  ASSERT_NE(fade, nullptr);
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUIOpenFieldWindow>());
  EXPECT_NE(Hud().CurHUD.Get(), nullptr);
  EXPECT_FALSE(mgr->IsFade());  // loaded, not shown

  // A portal's entry window: black first, the window when the screen is black.
  GUIMgr::FadeUIOf("FadedByName", ObjectArray{2});
  Run(0.1f);
  EXPECT_TRUE(mgr->IsFade());
  EXPECT_TRUE(FadedByName::Shown().empty());
  Run(0.2f);
  EXPECT_EQ(FadedByName::Shown(), std::vector<std::string>{"FadedByName 2"});
  Run(0.3f);
  EXPECT_FALSE(mgr->IsFade());

  // Shown again (the next field): the same fade window, still hidden.
  Hud().Show();
  EXPECT_EQ(mgr->GetUI<GUIFadeWindow>(), fade);
  EXPECT_FALSE(mgr->IsFade());

  Hud().EndMode(eModeType::OpenField);
  Step(3);
  EXPECT_FALSE(mgr->IsVisible<GUIOpenFieldWindow>());
}

TEST_F(GHUDMgrTest, TheAccruedTimeCountsTheFixedStepClockFromTheTimerStart) {
  engine::Time::SetFixedDeltaTime(0.25f);
  Step(1, 0.625f);  // two steps: the fixed clock at 0.5, the frame clock at 0.625
  Hud().TimmerStart();
  Step(1, 0.375f);  // with the 0.125 left over, two more steps: both clocks at 1.0
  EXPECT_FLOAT_EQ(Hud().GetAccruedTime(), 0.5f);  // the frame clock would say 0.375
}

}  // namespace
