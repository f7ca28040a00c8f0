// The screen's fade and the touch block as the stage's window interface binds
// them for the stage's and the tutorial's steps: the fade to black, the fade
// back only over a faded screen, the forced fade in from black, the touch
// block on and off, and the battle HUD hidden and shown again with its option
// button and the head-ups hidden.

#include <gtest/gtest.h>

#include "stage/GStageWindows.h"
#include "support/InstantModes.h"
#include "support/UITest.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/battle/GUIHUD_BattleBase.h"
#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"
#include "ui/hud/headup/GUIWndHeadup.h"

namespace {

using State = GUIFadeWindow::eState;
using Type = GUIFadeWindow::eType;

class StageScreenWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    fade = mgr->LoadUI<GUIFadeWindow>();
    Step(2);
  }
  void Run(float seconds) { m_engine->StepSeconds(seconds, 0.05f); }
  GStageWindows& Screen() { return GStageWindows::Get(); }
  GUIFadeWindow* fade = nullptr;
};

TEST_F(StageScreenWindowsTest, TheScreenFadesToBlackHoldsAndFadesBackOnlyWhenFaded) {
  ASSERT_NE(fade, nullptr);
  // Nothing to fade back from: no fade starts.
  Screen().FadeScreenIn(0.2f);
  EXPECT_FALSE(mgr->IsFade());

  Screen().FadeScreenOut(0.2f);
  EXPECT_EQ(fade->Type(), Type::BlackIn);
  Run(1.0f);
  EXPECT_TRUE(mgr->IsFade());  // the black holds
  EXPECT_EQ(fade->State(), State::FadeIn);

  Screen().FadeScreenIn(0.2f);
  EXPECT_EQ(fade->State(), State::FadeOut);
  Run(0.5f);
  EXPECT_FALSE(mgr->IsFade());
}

TEST_F(StageScreenWindowsTest, AForcedFadeInComesFromBlackAndEnds) {
  ASSERT_NE(fade, nullptr);
  Screen().FadeScreenInForcibly(0.4f);
  EXPECT_TRUE(mgr->IsFade());
  EXPECT_EQ(fade->Type(), Type::BlackOut);
  Run(0.6f);
  EXPECT_FALSE(mgr->IsFade());
}

TEST_F(StageScreenWindowsTest, TouchesAreBlockedUntilTheBlockIsLifted) {
  Screen().BlockTouches(true);
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUIBlockTouchEventWindow>());
  Screen().BlockTouches(false);
  Step();
  EXPECT_FALSE(mgr->IsVisible<GUIBlockTouchEventWindow>());
}

TEST_F(StageScreenWindowsTest, TheBattleHudHidesAndShowsAgainWithItsOptionButtonAndTheHeadupsHide) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  GHUDMgr::Get()->LoadRes(eModeType::BattleField);
  auto* hud = dynamic_cast<GUIHUD_BattleBase*>(GHUDMgr::Get()->CurHUD.Get());
  ASSERT_NE(hud, nullptr);
  Screen().ShowHud();
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUIHUD_BattleCommonWindow>());
  Screen().HideHud();
  Step(3);
  EXPECT_FALSE(mgr->IsVisible<GUIHUD_BattleCommonWindow>());
  Screen().ShowHud();
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUIHUD_BattleCommonWindow>());

  engine::GameObject* option = hud->m_btnClose.Get();
  ASSERT_NE(option, nullptr);
  option->SetActive(false);
  Screen().ShowOptionButton();
  EXPECT_TRUE(option->activeSelf());

  auto* headups = mgr->ShowUI<GUIWndHeadup>();
  Step(3);
  ASSERT_NE(headups, nullptr);
  ASSERT_NE(headups->m_UserHeadupParent.Get(), nullptr);
  ASSERT_TRUE(headups->m_UserHeadupParent.Get()->gameObject()->activeSelf());
  Screen().HideHeadups();
  for (const auto* parent : {&headups->m_UserHeadupParent, &headups->m_NPCHeadupParent, &headups->m_EnemyHeadupParent})
    if (engine::Transform* t = parent->Get()) {
      EXPECT_FALSE(t->gameObject()->activeSelf());
    }
}

}  // namespace
