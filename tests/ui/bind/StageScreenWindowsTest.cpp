// The screen's fade and the touch block as the stage's window interface binds
// them for the stage's and the tutorial's steps: the fade to black, the fade
// back only over a faded screen, the forced fade in from black, and the touch
// block on and off.

#include <gtest/gtest.h>

#include "stage/GStageWindows.h"
#include "support/UITest.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/fade/GUIFadeWindow.h"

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

}  // namespace
