// The loading pages of a mode change: the manager's progress in two weighted
// shares on a real tip page and its bar, the fades around the start and end
// callbacks, the scenario texts, and a change without any page.

#include <gmock/gmock.h>

#include "core/GSeams.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "masterdata/types/Type_League.h"
#include "startup/GLoadingPageFactory.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "net/GAutoReconnectMgr.h"
#include "ui/lobby/GAutoBattleJoinWindow.h"
#include "ui/lobby/GUILoadingMgr.h"
#include "ui/lobby/GUILoadingPagePvPMode.h"
#include "ui/lobby/GUILoadingPageTip.h"
#include "ui/lobby/GUIWndArenaLoading.h"
#include "ui/lobby/GUIWndScenarioLoading.h"
#include "ui/lobby/GUIWndTipLoading.h"
#include "ui/widgets/GUIKavraFont.h"
#include "stage/entry/GArenaMgr.h"

namespace {

class LoadingPagesTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql",
                                    "masterdata/guild_mission_holystone.sql"});
    loading = GUILoadingMgr::Get();
    ASSERT_NE(loading, nullptr);
  }
  GUILoadingMgr* loading = nullptr;
};

// Follows one mode change from LoadingStart to LoadingEnd. The manager owns the percent, the page
// draws it as a bar, and each callback is held back until its fade is over.
TEST_F(LoadingPagesTest, TheBarFollowsTheBeginAndEndSharesAndTheCallbacksWaitForTheFades) {
  bool started = false;
  loading->LoadingStart([&] { started = true; });  // no game mode: the tip page
  GUIWndTipLoading* shell = mgr->GetUI<GUIWndTipLoading>();
  ASSERT_NE(shell, nullptr);
  Step(12);  // 0.4 s: the fade is half way
  EXPECT_TRUE(shell->IsVisible());
  EXPECT_FALSE(started);
  // The start callback may run only when the page fully covers the screen, so it comes after the
  // fade in and not with the window.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return started; }, 2.0));
  GUILoadingBase* page = shell->GetBase();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->BarWidth(), 0.0f);

  struct Case {
    const char* step;
    // Only exactly -2 selects EndProgressFinish. Any other value, -1 included, goes to the begin
    // share as its fraction.
    float begin;  // the begin share's fraction; < 0: the end finishes instead
    float total;
  };
  // The begin share weighs 0.8 and the end share 0.2. Half of the first is 0.4, 2.0 is held at 1
  // and gives 0.8, and -1 is held at 0. Finishing the end share then adds 0.2, and a full begin
  // share makes 1.0. The rows build on each other, so their order cannot be changed.
  const Case cases[] = {{"half of the new mode", 0.5f, 0.4f},   {"beyond its end", 2.0f, 0.8f},
                        {"below its start", -1.0f, 0.0f},       {"the old mode ended", -2.0f, 0.2f},
                        {"the new mode done", 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    if (c.begin == -2.0f) loading->EndProgressFinish();
    else loading->GetProgressBegin()->Output(c.begin);
    EXPECT_FLOAT_EQ(loading->GetPercent(), c.total);
    // The full bar is 774 wide, so a total of 0.4 draws 309.6.
    EXPECT_NEAR(page->BarWidth(), 774.0f * c.total, 0.01f);
  }
  // The light sits at the tip of the bar, so at 100 percent its x equals the full width.
  EXPECT_FLOAT_EQ(page->m_Light->transform()->localPosition().x, 774.0f);

  // The end callback runs once the page has faded out, before its window closes.
  bool shownAtEnd = false, ended = false;
  // Visibility is noted inside the callback, because the window is closed by the time the test
  // looks again.
  loading->LoadingEnd([&] {
    ended = true;
    shownAtEnd = shell->IsVisible();
  });
  // Twelve frames are not enough for the fade out, so the callback must still be waiting.
  Step(12);
  EXPECT_FALSE(ended);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return ended; }, 2.0));
  EXPECT_TRUE(shownAtEnd);
  Step();
  EXPECT_FALSE(shell->IsVisible());
  // The closed page has emptied its bar before ProgressBarReset is called. The percent belongs to
  // the manager and is checked after that call.
  EXPECT_EQ(page->BarWidth(), 0.0f);
  loading->ProgressBarReset();
  EXPECT_FLOAT_EQ(loading->GetPercent(), 0.0f);
  // The shell is kept for the next change.
  EXPECT_EQ(mgr->GetUI<GUIWndTipLoading>(), shell);
}

TEST_F(LoadingPagesTest, TheTipAndScenarioPagesShowTheirLoadingTexts) {
  GLoadingPageFactory factory;
  // The page comes straight from the factory, without the manager, so no progress or callback is
  // involved.
  factory.CreatePage(Type_Loading::ScenarioLoading, {});
  GUIWndScenarioLoading* scenario = mgr->GetUI<GUIWndScenarioLoading>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return scenario->IsVisible(); }));
  Step();
  auto* story = scenario->FindComponentInChildrenByName<GUIKavraFont>("Story");
  ASSERT_NE(story, nullptr);
  // Either tip may be shown, so the test accepts both and does not depend on which one was picked.
  EXPECT_THAT(story->GetText(), ::testing::AnyOf("팁 4", "팁 5"));
  // A missing row is reported and leaves the labels as they were.
  EnableLog();
  // No row has the id 3, so the call has to return false and name the id in its warning.
  EXPECT_FALSE(GUILoadingPageTip::FillTexts(3, story, nullptr));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Loading Find Failed : 3"));
}

// The arena's league and prepared opponent, as the server last gave them.
void FillArena(Type_League league) {
  NDStageModeArena mine;
  mine.League = static_cast<int32_t>(league);
  mine.Score = 1200;
  GArenaMgr::Get()->SetData(mine);
  NDStageModeArenaPrepare rival;
  rival.Level = 31;
  rival.ArenaScore = 950;
  rival.Name = "Rival";
  GArenaMgr::Get()->SetTargetData(&rival);
}

// Runs the arena page twice, with a league that has a row and one that has none. The missing row
// costs a warning, but the page must still open, fade and close.
TEST_F(LoadingPagesTest, TheArenaPageShowsTheLeagueAndTheOpponentAndClosesWithoutFighterModels) {
  struct Case {
    Type_League league;
    const char* mark;  // "" when the league has no row
    const char* text;
  };
  const Case cases[] = {{Type_League::Gold1, "LeagueIcon_Gold1", "Gold1 이름"}, {Type_League::None, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    FillArena(c.league);
    // Each case is judged by its own warnings, so those of the case before are removed before the
    // page is made.
    m_console->Clear();
    GLoadingPageFactory factory;
    factory.CreatePage(Type_Loading::ArenaLoading, {});
    GUIWndArenaLoading* shell = mgr->GetUI<GUIWndArenaLoading>();
    ASSERT_NE(shell, nullptr);
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return shell->IsVisible(); }));
    // The shell hands out its page as the base type. The cast also proves that the arena page, not
    // another kind, was put into it.
    auto* page = dynamic_cast<GUILoadingPageArena*>(shell->GetBase());
    ASSERT_NE(page, nullptr);
    const bool found = *c.mark != 0;
    // The warning has to appear exactly when the league has no row, so a stray warning for Gold1
    // fails as well.
    EXPECT_EQ(m_console->Contains(engine::LogLevel::Warning, "DBC_Type_League Find fail."), !found);
    if (found) {
      EXPECT_EQ(page->m_LeagueMark->spriteName(), c.mark);
      EXPECT_EQ(page->m_LeagueNumber->spriteName(), "LeagueNumIcon_Gold1");
      EXPECT_EQ(page->m_LeagueText->text(), c.text);
      EXPECT_EQ(page->m_OpponentNameText->text(), "Rival");
      // The score labels are compared by the string type they hold, which keeps the test free of
      // their translated wording.
      EXPECT_EQ(page->m_MyScore->m_typeUIString, Type_UIGameString::Mode_Arena_Score);
      EXPECT_EQ(page->m_OpponentScore->m_typeUIString, Type_UIGameString::Mode_Arena_Score);
    }
    // Without fighter models the page closes after its fade in either case.
    bool ended = false;
    page->PreClose([&] { ended = true; });
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return ended; }, 2.0));
    // The callback runs before the window closes, so one more frame is needed before it is seen to
    // be gone.
    Step();
    EXPECT_FALSE(shell->IsVisible());
  }
}

TEST_F(LoadingPagesTest, WithoutAPageTheModeChangeGoesOnAtOnce) {
  // Replaces the factory's way of showing windows with one that returns no page and never runs the
  // callback it is given. The manager therefore has to run the mode change's callbacks itself.
  GLoadingPageFactory::s_ShowWindow = [](const std::string&, std::function<void()>) -> IUILoadingPage* {
    return nullptr;
  };
  EnableLog();
  int calls = 0;
  // No frame is stepped between the call and the check, so the callback has to run inside
  // LoadingStart. If it waited for a fade that no page can finish, the mode change would hang.
  // LoadingEnd is held to the same rule.
  loading->LoadingStart([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "생성된 페이지 객체가 NULL입니다."));
  loading->LoadingEnd([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

}  // namespace

namespace {

class ReconnectionWindowTest : public testsupport::UITest {};

// The reconnect manager opens the window and closes it again. Modal and top-most together keep it
// above the other windows while the connection is being restored.
TEST_F(ReconnectionWindowTest, TheReconnectionWaitShowsAModalTopMostWindowUntilItCloses) {
  GAutoReconnectMgr* reconnect = GAutoReconnectMgr::Get();
  reconnect->Reconnect();
  GAutoBattleJoinWindow* wnd = mgr->GetUI<GAutoBattleJoinWindow>();
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
  EXPECT_TRUE(reconnect->IsWindowShown());
  EXPECT_EQ(wnd->zLayer(), GUIWindowBase::eZLayer::eTopMost);
  EXPECT_TRUE(wnd->m_bModal);
  // A failed start ends the wait, and the window is hidden within this call, with no frame in
  // between.
  reconnect->StartFail();
  EXPECT_FALSE(wnd->IsVisible());
}

}  // namespace
