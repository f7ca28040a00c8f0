// The fade window and its services: the state table over frames (real and
// scaled time), cover and uncover, the window-showing fade with its 10 s
// guard, the notice pause across double shows, the plain fade window and the
// object fader.

#include <gtest/gtest.h>

#include <functional>

#include "ui/framework/TestWindows.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/Widget.h"
#include "support/UITest.h"
#include "ui/framework/fade/GUIFade.h"
#include "ui/framework/fade/GUIFadeGo.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/fade/GUIWndFade.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"

using engine::GameObject;
using State = GUIFadeWindow::eState;
using Type = GUIFadeWindow::eType;
using uitest::g_log;
using uitest::Win;

namespace {

// The manager takes the fade type as a plain integer. Types 0 and 1 are the two black directions
// and 3 is the one whose sprite must turn white; the enum names stand beside them in the tests
// where the window's own type is read back.
constexpr int kBlackIn = 0, kBlackOut = 1, kWhiteOut = 3;

class GUIFadeWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    uitest::RegisterTestParts();
    // The two configs and the log are static, so whatever an earlier test left in them would still
    // apply here.
    Win<30>::config = nullptr;
    Win<31>::config = nullptr;
    g_log.clear();
  }
  // Looks the window up anew on each call. Alpha() dereferences the result unchecked, so a test
  // has to load the window or start a fade before it asks for either.
  GUIFadeWindow* Fade() { return mgr->GetUI<GUIFadeWindow>(); }
  float Alpha() { return Fade()->GetComponent<engine::TweenAlpha>()->value(); }
  // Frames of 0.05 s of real time until `seconds` have passed.
  void Run(float seconds) { m_engine->StepSeconds(seconds, 0.05f); }
};

TEST_F(GUIFadeWindowTest, FadeUIOpensTheWindowBehindTheBlackOverFramesOfRealTime) {
  // The load has to come first: FadeUI uses the fade window only when it is already loaded and
  // idle, and otherwise opens the target at once.
  GUIFadeWindow* fade = mgr->LoadUI<GUIFadeWindow>();
  ASSERT_TRUE(fade && fade->IsSafe());
  // Game time stands still: the fade counts real time.
  engine::Time::SetTimeScale(0);
  mgr->FadeUI<Win<30>>(ObjectArray{8});
  struct Row {
    float at;  // real seconds since the request
    bool fadeShown;
    State state;
    bool targetShown;
  };
  const Row rows[] = {
      {0.0f, true, State::FadeIn, false},   // the black comes in over 0.2 s
      {0.1f, true, State::FadeIn, false},
      {0.3f, true, State::FadeOut, true},   // black: the window opened and ran its show hook
      {0.6f, false, State::None, true},     // uncovered over 0.2 s, then closed
  };
  float now = 0;
  for (const Row& r : rows) {
    // The rows hold absolute times, so each run covers only the difference: 0, 0.1, 0.2 and 0.3 s.
    Run(r.at - now);
    now = r.at;
    SCOPED_TRACE(r.at);
    EXPECT_EQ(mgr->IsFade(), r.fadeShown);
    EXPECT_EQ(fade->State(), r.state);
    EXPECT_EQ(mgr->IsVisible<Win<30>>(), r.targetShown);
  }
  // Comparing the whole log, not just looking for an entry, proves that the show hook ran exactly
  // once and received the 8 given to FadeUI.
  EXPECT_EQ(g_log, std::vector<std::string>{"uitest::Win<30>.onShow(8)"});
  engine::Time::SetTimeScale(1);
}

TEST_F(GUIFadeWindowTest, FadeUIOpensAtOnceWithoutAnIdleSafeFadeWindow) {
  mgr->FadeUI<Win<30>>(ObjectArray{1});  // never loaded
  Step(2);
  EXPECT_TRUE(mgr->IsVisible<Win<30>>());
  EXPECT_FALSE(mgr->IsFade());

  // FadeInForcibly needs no loaded window. Its 1 s fade is still running when the next request
  // comes, which makes the window busy rather than missing.
  mgr->FadeInForcibly(1.0f, kBlackIn);  // a fade runs
  mgr->FadeUI<Win<31>>(ObjectArray{2});
  Step(2);
  EXPECT_TRUE(mgr->IsVisible<Win<31>>());
  EXPECT_EQ(Fade()->Type(), Type::BlackIn);  // the running fade goes on undisturbed
  EXPECT_EQ(Fade()->State(), State::FadeIn);
}

// The names run crosswise here: the manager's FadeOut covers the screen and leaves the window in
// state FadeIn, while its FadeIn uncovers and puts the window in state FadeOut. An uncover without
// a cover before it only logs a message.
TEST_F(GUIFadeWindowTest, ACoverHoldsUntilTheUncoverAndNoGuardAppliesToIt) {
  mgr->FadeOut(0.5f, kBlackIn);
  EXPECT_TRUE(m_console->Contains("Now not loading faded"));  // not loaded yet
  mgr->FadeIn(0.5f);
  EXPECT_TRUE(m_console->Contains("Need to Call FadeOut before"));

  mgr->LoadUI<GUIFadeWindow>();
  mgr->FadeOut(0.5f, kBlackIn);
  // A window-showing fade would have been uncovered at 10 s, so a state of FadeIn after 12 s shows
  // that the guard does not touch a plain cover.
  Run(12);  // well beyond the guard
  EXPECT_TRUE(mgr->IsFade());
  EXPECT_EQ(Fade()->State(), State::FadeIn);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  mgr->FadeIn(0.5f);
  EXPECT_EQ(Fade()->State(), State::FadeOut);
  Run(0.25f);
  // Half of the 0.5 s has passed. One frame of 0.05 s is worth 0.1 of alpha, so the tolerance
  // allows for being a single frame off.
  EXPECT_NEAR(Alpha(), 0.5f, 0.11f);
  Run(0.35f);
  EXPECT_FALSE(mgr->IsFade());
  EXPECT_EQ(Fade()->State(), State::None);
}

TEST_F(GUIFadeWindowTest, CompleteFadesCloseWhenTheirTweenEnds) {
  struct Case {
    int type;
    float from, to;
  };
  const Case cases[] = {{kBlackIn, 0, 1}, {kBlackOut, 1, 0}, {kWhiteOut, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    mgr->Fade(c.type, 0.4f);
    // Read before any frame has run: the start value is set by the call itself, so no frame shows
    // the alpha of the previous fade.
    EXPECT_NEAR(Alpha(), c.from, 0.01f);
    Run(0.2f);
    EXPECT_TRUE(mgr->IsFade());
    // At 0.2 s of 0.4 s the alpha is halfway, 0.5 in either direction; a frame is worth 0.125,
    // which the tolerance covers.
    EXPECT_NEAR(Alpha(), (c.from + c.to) / 2, 0.15f);
    Run(0.3f);
    EXPECT_FALSE(mgr->IsFade());
    // The closed window is kept, so its sprite can still be read. The red channel is enough to
    // tell white from black.
    const engine::Color colour = Fade()->FindComponentInChildrenByName<engine::Sprite>("FadeOutSprite")->color();
    EXPECT_EQ(colour.r, c.type == kWhiteOut ? 1.0f : 0.0f);
  }
}

TEST_F(GUIFadeWindowTest, AFadeWithoutAKnownTypeClosesAtOnceAndLetsTheTouchesThrough) {
  // While a fade is shown its modal collider takes every tap.
  mgr->Fade(kBlackIn, 0.4f);
  Step();
  // All 16 taps of the 4 by 4 grid land on the window, which gives the 0 expected further down its
  // meaning.
  EXPECT_EQ(TapsReaching(Fade()->gameObject(), 4, 4), 16);
  Run(0.5f);
  ASSERT_FALSE(mgr->IsFade());

  struct Case {
    const char* name;
    std::function<void()> open;
    const char* warning;
  };
  // Type None and the unknown 9 end in the same warning. The third case bypasses Fade and shows
  // the window directly, so no type or time was ever given.
  const Case cases[] = {{"None", [&] { mgr->Fade(static_cast<int32_t>(Type::None), 0.1f); }, "Default"},
                        {"unknown", [&] { mgr->Fade(9, 0.1f); }, "Default"},
                        {"no begin", [&] { mgr->ShowUI<GUIFadeWindow>(); }, "the fade needs its type and time"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first two cases expect the same text, so without clearing, the second could pass on the
    // warning of the first.
    m_console->Clear();
    c.open();
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, c.warning));
    EXPECT_FALSE(mgr->IsFade());
    EXPECT_EQ(Fade()->State(), State::None);
    Step();
    EXPECT_EQ(TapsReaching(Fade()->gameObject(), 4, 4), 0);
  }
}

TEST_F(GUIFadeWindowTest, ACustomFadeCoversAndUncoversOverItsOwnTimes) {
  mgr->LoadUI<GUIFadeWindow>();
  // In over 0.4 s, out over 1.0 s; the hold ends as soon as the window has shown.
  mgr->FadeUICustom<Win<30>>(static_cast<int32_t>(Type::UIShowBlack), 0.4f, 0.6f, 1.0f, ObjectArray{5});
  Run(0.3f);
  EXPECT_EQ(Fade()->State(), State::FadeIn);
  EXPECT_FALSE(mgr->IsVisible<Win<30>>());
  Run(0.2f);
  // At 0.5 s the 0.4 s cover is over and the uncover has begun, although the 0.6 s hold could not
  // have run out yet.
  EXPECT_EQ(Fade()->State(), State::FadeOut);
  EXPECT_TRUE(mgr->IsVisible<Win<30>>());
  Run(0.6f);
  EXPECT_TRUE(mgr->IsFade());
  // The uncover started between 0.4 and 0.5 s, so at 1.1 s some 0.6 to 0.7 of its 1.0 s is gone
  // and the alpha lies near 0.3 to 0.4.
  EXPECT_GT(Alpha(), 0.2f);
  Run(0.6f);
  EXPECT_FALSE(mgr->IsFade());
  EXPECT_EQ(g_log, std::vector<std::string>{"uitest::Win<30>.onShow(5)"});
}

TEST_F(GUIFadeWindowTest, TheGuardUncoversAfterTenSecondsOfRealTime) {
  GUIFadeWindow* fade = mgr->LoadUI<GUIFadeWindow>();
  Win<30>* never = mgr->LoadUI<Win<30>>();  // loaded, never shown
  engine::Time::SetTimeScale(0);
  mgr->FadeUI<Win<31>>({});
  // Swaps the show event before the black is complete, which is when it runs. The replacement
  // returns a window that is never shown, so the fade has to wait in Stay until the guard ends it.
  fade->ClearShowEvent();
  fade->AddShowEvent([never](const ObjectArray&) -> GUIWindowBase* { return never; });
  Run(0.5f);
  EXPECT_EQ(fade->State(), State::Stay);
  EXPECT_EQ(fade->ShownWindow(), never);
  // 9.5 s in total, still short of the guard; the next run takes it to 10.1 s.
  Run(9.0f);
  EXPECT_EQ(fade->State(), State::Stay);
  Run(0.6f);  // just past 10 s since the fade began
  EXPECT_EQ(fade->State(), State::FadeOut);
  Run(0.3f);
  EXPECT_FALSE(mgr->IsFade());
  EXPECT_FALSE(never->m_FadeCallback);  // the uncover cleared it
  engine::Time::SetTimeScale(1);
}

TEST_F(GUIFadeWindowTest, AnAlreadyVisibleTargetUncoversRightAfterTheFadeIn) {
  GUIFadeWindow* fade = mgr->LoadUI<GUIFadeWindow>();
  // The target is visible before the fade starts, so no later show can end the hold; the fade has
  // to notice this by itself.
  mgr->ShowUI<Win<30>>();
  Step(2);
  mgr->FadeUI<Win<30>>({});
  Run(0.25f);
  EXPECT_EQ(fade->State(), State::FadeOut);
  // The fade's own target is accepted even though the uncover is already running, and null is
  // refused.
  EXPECT_TRUE(fade->TryFadeOut(fade->ShownWindow()));
  EXPECT_FALSE(fade->TryFadeOut(nullptr));
}

TEST_F(GUIFadeWindowTest, TheWindowHoldsOneNoticePauseHoweverOftenItIsShown) {
  GNoticePopupMgr* notices = GNoticePopupMgr::Get();
  mgr->FadeInForcibly(0.2f, kBlackIn);
  // If each show took a pause of its own, the single close below would give back only one and the
  // notices would stay paused.
  mgr->FadeInForcibly(0.2f, kBlackIn);  // a second show while shown
  EXPECT_TRUE(notices->IsPaused());
  EXPECT_TRUE(Fade()->HoldsNoticePause());
  Run(0.5f);  // the fade ends and closes the window once
  EXPECT_FALSE(mgr->IsFade());
  EXPECT_FALSE(notices->IsPaused());
  EXPECT_FALSE(Fade()->HoldsNoticePause());
}

TEST_F(GUIFadeWindowTest, TheBackKeyStopsAtTheFadeWindow) {
  mgr->ShowUI<Win<30>>();
  Step(2);
  int backs = 0;
  // Returning true marks the key as handled. The second Back, after the fade window is closed,
  // shows that this hook works and that the 0 before it came from the fade window stopping the
  // key.
  mgr->GetUI<Win<30>>()->back = [&] { return ++backs > 0; };
  mgr->FadeInForcibly(1.0f, kBlackIn);
  mgr->Back();
  EXPECT_EQ(backs, 0);
  mgr->CloseUI<GUIFadeWindow>(false);
  mgr->Back();
  EXPECT_EQ(backs, 1);
}

TEST_F(GUIFadeWindowTest, WithoutItsSpriteTheWindowIsNotUsedForFades) {
  // Replaces the prefab with a bare root before it is loaded, so the window finds no sprite.
  // FadeUI and FadeOut then behave as if the window had not been loaded.
  Put("UI/Com_FadeOut2.prefab", R"({"version": 1, "root": {"name": "Com_FadeOut2"}})");
  GUIFadeWindow* fade = mgr->LoadUI<GUIFadeWindow>();
  EXPECT_FALSE(fade->IsSafe());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "GUIFadeWindow : Initialize Failed"));
  mgr->FadeUI<Win<30>>({});
  Step(2);
  EXPECT_TRUE(mgr->IsVisible<Win<30>>());
  EXPECT_FALSE(mgr->IsFade());
  mgr->FadeOut(0.2f, kBlackIn);
  EXPECT_TRUE(m_console->Contains("Now not loading faded"));
}

// GUIFade works on a window of its own, GUIWndFade. FadeOut leaves it covering at value 1 until
// FadeIn removes it, and after that the pointer held in wnd must not be used.
TEST_F(GUIFadeWindowTest, ThePlainFadeCoversAndUncoversThenGoes) {
  GUIFade::FadeOut(0.4f);
  GUIWndFade* wnd = mgr->GetUI<GUIWndFade>();
  ASSERT_TRUE(wnd && wnd->GetSprite());
  Run(0.6f);
  EXPECT_TRUE(mgr->IsVisible<GUIWndFade>());
  EXPECT_FLOAT_EQ(wnd->GetSprite()->value(), 1.0f);
  EXPECT_FALSE(wnd->onBack());  // the back key passes on
  GUIFade::FadeIn(0.4f);
  Run(0.6f);
  EXPECT_EQ(mgr->GetUI<GUIWndFade>(), nullptr);  // closed and destroyed
}

TEST_F(GUIFadeWindowTest, TheObjectFaderReportsItsEndOnce) {
  GameObject* go = GameObject::Create("Page");
  auto* widget = go->AddComponent<engine::Widget>();
  // The first time is the fade in and the second the fade out: halfway at 0.5 s for the one,
  // finished within 0.7 s for the other.
  GUIFadeGo fader(go, 1.0f, 0.5f);
  int first = 0, second = 0;
  fader.FadeIn([&] {
    ++first;
    // Released from inside the callback that is just running, so the fader must cope with losing
    // it during the call. The later fade out must not run it again, which is why first stays at 1.
    fader.ReleaseCallBack();
  });
  EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
  Run(0.5f);
  EXPECT_NEAR(widget->alpha(), 0.5f, 0.06f);
  Run(0.6f);
  EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
  EXPECT_EQ(first, 1);
  fader.FadeOut([&] { ++second; });
  Run(0.7f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);

  // A fader without an object can be built; it warns once a fade begins.
  GUIFadeGo none(nullptr, 1, 1);
  none.FadeIn([&] { ++first; });
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "CFadeCtrl - Begin : m_Obj is Null"));
}

}  // namespace
