/*
 * Checks tweens frame by frame, in steps of a quarter of a second. Make sets up an alpha tween of
 * one second, Run collects the widget's alpha after each frame, and the tests compare such lists.
 * Quarters are exact in a float, so the lists need no tolerance. Begin is tested apart, on objects
 * made in its own test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenColor.h"
#include "engine/widgets/TweenPosition.h"
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/Widget.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ToolkitTweenTest : public testsupport::EngineTest {
 protected:
  Widget* widget = nullptr;
  // Each call replaces widget, so Run follows the newest tween and needs a Make before it.
  TweenAlpha* Make(TweenStyle style, float delay) {
    auto* go = GameObject::Create("w");
    widget = go->AddComponent<Widget>();
    auto* t = go->AddComponent<TweenAlpha>();
    t->from = 0;
    t->to = 1;
    t->duration = 1;
    t->delay = delay;
    t->style = style;
    // Puts the widget at from and starts the delay anew, so it comes after the fields are set.
    t->ResetToBeginning();
    t->PlayForward();
    return t;
  }
  // The widget's alpha after each of n frames of 0.25 s.
  std::vector<float> Run(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
      Step(1, 0.25f);
      out.push_back(widget->alpha());
    }
    return out;
  }
};

TEST_F(ToolkitTweenTest, EachStyleRunsAfterItsDelay) {
  struct Case {
    TweenStyle style;
    float delay;
    std::vector<float> alphas;
    bool enabledAfter;
  };
  // With a delay of 0.25 the first frame only uses up the delay. The fifth frame reaches 1; the
  // next step, to 1.25, gives 0.25 in a loop and 0.75 in ping-pong, while Once stays at 1 and
  // disables itself.
  for (const Case& c : {Case{TweenStyle::Once, 0.25f, {0, 0.25f, 0.5f, 0.75f, 1, 1, 1}, false},
                        Case{TweenStyle::Once, 0.5f, {0, 0, 0.25f, 0.5f, 0.75f, 1, 1}, false},
                        Case{TweenStyle::Loop, 0.25f, {0, 0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f}, true},
                        Case{TweenStyle::PingPong, 0.25f, {0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f}, true}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    TweenAlpha* t = Make(c.style, c.delay);
    EXPECT_EQ(widget->alpha(), 0);  // at its beginning at once
    EXPECT_EQ(Run(7), c.alphas);
    EXPECT_EQ(t->enabled(), c.enabledAfter);
    Object::DestroyImmediate(t->gameObject());
  }
}

TEST_F(ToolkitTweenTest, ItRunsBackwardsAndStartsOverFromItsBeginning) {
  TweenAlpha* t = Make(TweenStyle::Once, 0);
  Run(4);
  EXPECT_FALSE(t->enabled());
  t->PlayReverse();
  EXPECT_EQ(Run(2), (std::vector<float>{0.75f, 0.5f}));
  // Reset: the start of the direction, and the delay counts again.
  t->delay = 0.5f;
  t->ResetToBeginning();
  // The direction is still reverse, so its beginning is the end value 1.
  EXPECT_EQ(widget->alpha(), 1);
  EXPECT_EQ(Run(3), (std::vector<float>{1, 1, 0.75f}));
  // Real time by default: a stopped game clock does not stop it.
  Time::SetTimeScale(0);
  EXPECT_EQ(Run(1), (std::vector<float>{0.5f}));
  t->ignoreTimeScale = false;
  EXPECT_EQ(Run(1), (std::vector<float>{0.5f}));
  Time::SetTimeScale(1);
}

TEST_F(ToolkitTweenTest, FinishedCallbacksMayRemoveThemselvesWhileTheyRun) {
  TweenAlpha* t = Make(TweenStyle::Once, 0);
  std::vector<std::string> calls;
  Action once;
  // Declared first and assigned after, since the lambda captures once itself by reference to
  // remove it.
  once = Action([&] {
    calls.push_back("once");
    EXPECT_TRUE(t->RemoveOnFinished(once));
  });
  t->AddOnFinished(once);
  t->AddOnFinished(once);  // added once only
  t->AddOnFinished([&] { calls.push_back("always"); });
  t->AddOnFinished([&] {
    // A callback may start the tween over.
    calls.push_back("restart");
    // At the first finish calls holds three entries and the tween restarts; at the second it holds
    // five and the tween stays finished.
    if (calls.size() < 4) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  });
  Run(8);
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "restart", "always", "restart"}));
  t->SetOnFinished([&] { calls.push_back("only"); });
  t->ResetToBeginning();
  t->PlayForward();
  Run(4);
  EXPECT_EQ(calls.back(), "only");
  t->ClearOnFinished();
  EXPECT_TRUE(t->onFinished.empty());
}

TEST_F(ToolkitTweenTest, BeginTweensFromTheCurrentValueAndZeroSetsAtOnce) {
  auto* go = GameObject::Create("p");
  auto* panel = go->AddComponent<Panel>();
  panel->SetAlpha(0.5f);
  TweenAlpha* a = TweenAlpha::Begin(go, 0, 0.2f);
  EXPECT_FLOAT_EQ(panel->alpha(), 0.2f);
  EXPECT_FALSE(a->enabled());
  // Linear is set before the first step, so the numbers below are plain shares: a quarter of 100
  // is 25, and 0.25 of 0.5 s takes the scale halfway from 1 to 2.
  TweenPosition::Begin(go, 1, {100, 0, 0})->method = Ease::Linear;
  TweenScale* s = TweenScale::Begin(go, 0.5f, {2, 2, 2});
  s->method = Ease::Linear;
  Step(1, 0.25f);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(25, 0, 0));
  EXPECT_EQ(go->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
  auto* w = GameObject::Create("w")->AddComponent<Widget>();
  TweenColor::Begin(w->gameObject(), 0, Color::red());
  EXPECT_EQ(w->color(), Color::red());
}

}  // namespace
