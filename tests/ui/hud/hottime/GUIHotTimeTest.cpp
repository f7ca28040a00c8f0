// The hot-time windows: today's two phases by weekday (Sunday counted as 7)
// and hour (the end hour excluded), the effect lines of a phase, a day with
// only a second phase, and the buff pool shown one row per line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GTimeScheduler.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/hud/hottime/GUIHotTime.h"
#include "ui/hud/hottime/GUIHotTimeInfoWindow.h"
#include "ui/hud/hottime/GUIHotTimeWindow.h"
#include "ui/hud/hottime/GUIHotTime_BlessFrm.h"
#include "ui/hud/hottime/GUIHotTime_Phase.h"
#include "ui/hud/hottime/GUIHotTime_Snippet.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

class GUIHotTimeTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Besides the fixture's days: Tuesday has only a second phase, Thursday an
    // effect type without a row, and weekday 0 a phase that never shows.
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/quest_spell_reward_store.sql"}, R"SQL(
      INSERT INTO "Lang_UIString_Kor" VALUES (97301, '{0}시 ~ {1}시');
      INSERT INTO "Type_UIGameString" VALUES (170038, 'OpenFieldHUD_PopUp_HotTimeAfternoon', '', 97301, '', 'FFFFFF', 0);
      INSERT INTO "System_HotTime" ("ID", "HotTimeDevName", "HotTimeName_Lang", "HotTimeWeek", "HotTimeOrderValue",
        "StartTime", "EndTime", "HotTimeEffectType", "Script_Lang", "HotTimeEffectType02", "Script02_Lang",
        "HotTimeEffectType03", "Script03_Lang") VALUES
        (20, 'Tuesday Late', 0, 2, 1, 21, 23, 3, 1302103, 0, 0, 0, 0),
        (21, 'Thursday', 0, 4, 0, 9, 9, 9, 1302101, 0, 0, 0, 0),
        (22, 'Nowhere', 0, 0, 0, 0, 24, 1, 0, 0, 0, 0, 0);)SQL");
  }
  GUIHotTime* ShowAt(int day, int hour, int minute) {
    GTimeScheduler::Get()->Initialize(engine::DateTime(2026, 12, day, hour, minute, 0));
    mgr->CloseUI<GUIHotTimeWindow>(false);
    Step(2);
    auto* wnd = mgr->ShowUI<GUIHotTimeWindow>();
    StepUntil([&] { return !mgr->IsShowPending(wnd); }, 5);
    return wnd ? wnd->GetChildWnd<GUIHotTime>() : nullptr;
  }
  // What a phase shows: the running or the other label's text, then the
  // visible effect lines.
  static std::string Look(const GUIHotTime_Phase& p) {
    const bool running = p.m_Time->gameObject()->activeSelf();
    std::string out = (running ? "on " : "off ") + (running ? p.m_Time : p.m_TimeDisable)->m_LabelText;
    for (const auto& s : p.m_Snippets)
      if (s->gameObject()->activeSelf()) out += " | " + s->m_Type->m_LabelText + ": " + s->m_ScriptContext->m_LabelText;
    return out;
  }
};

TEST_F(GUIHotTimeTest, TodaysPhasesShowTheirHoursRunningFromTheStartHourUpToTheEndHour) {
  struct Case {
    int day, hour, minute;
    const char* title;
    const char* first;
    const char* second;
  };
  // 27 December 2026 is a Sunday (weekday 7); its first phase is the first
  // row of order 0 in table order (8 to 10), its second 18 to 20.
  const std::vector<Case> cases = {
      {27, 9, 59, "Sunday Morning", "on 8시 ~ 10시 | GainGold: 골드 2배",
       "off 18시 ~ 20시 | RewardCardPlus:  | BlessBuff: 축복 버프"},  // effect types 4, 0 and 1
      {27, 10, 0, "Sunday Morning", "off 8시 ~ 10시 | GainGold: 골드 2배", "off 18시 ~ 20시 | RewardCardPlus:  | BlessBuff: 축복 버프"},
      {27, 19, 30, "Sunday Morning", "off 8시 ~ 10시 | GainGold: 골드 2배", "on 18시 ~ 20시 | RewardCardPlus:  | BlessBuff: 축복 버프"},
      // Monday: one phase of order 0; the second keeps Sunday's look.
      {28, 18, 0, "Monday Evening", "on 18시 ~ 20시", "on 18시 ~ 20시 | RewardCardPlus:  | BlessBuff: 축복 버프"},
      // Tuesday: only a second phase; the title and the first phase stay.
      {29, 22, 0, "Monday Evening", "on 18시 ~ 20시", "on 21시 ~ 23시 | SavingEnergy: 기력 절약"},
      // Thursday: a phase whose start and end hours are equal never runs, and
      // an effect type without a row stays hidden.
      {31, 9, 0, "Thursday", "off 9시 ~ 9시", "on 21시 ~ 23시 | SavingEnergy: 기력 절약"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day * 10000 + c.hour * 100 + c.minute);
    GUIHotTime* hot = ShowAt(c.day, c.hour, c.minute);
    ASSERT_NE(hot, nullptr);
    ASSERT_EQ(hot->m_Phases.size(), 2u);
    EXPECT_EQ(hot->m_Title->m_LabelText, c.title);
    EXPECT_EQ(Look(*hot->m_Phases[0]), c.first);
    EXPECT_EQ(Look(*hot->m_Phases[1]), c.second);
  }
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Type_HotTimeEffect Type Wrong"));
}

TEST_F(GUIHotTimeTest, TheBuffPoolShowsOneRowPerLineAndHidesTheRest) {
  auto* wnd = mgr->ShowUI<GUIHotTimeInfoWindow>();
  StepUntil([&] { return !mgr->IsShowPending(wnd); }, 5);
  ASSERT_NE(wnd, nullptr);
  auto* pool = wnd->GetChildWnd<GUIHotTime_BlessFrm>();
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->m_Data.size(), 2u);
  ASSERT_GE(pool->m_Snippets.size(), 3u);
  EXPECT_TRUE(pool->m_Snippets[0]->gameObject()->activeSelf());
  EXPECT_EQ(pool->m_Snippets[0]->m_Type->m_LabelText, "축복 버프");
  EXPECT_TRUE(pool->m_Snippets[1]->gameObject()->activeSelf());
  EXPECT_FALSE(pool->m_Snippets[2]->gameObject()->activeSelf());
  EXPECT_TRUE(wnd->onBack());
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIHotTimeInfoWindow>());
}

}  // namespace
