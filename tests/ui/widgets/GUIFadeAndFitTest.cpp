/*
 * Covers fades and size fitting, stepping the engine in frames of 0.05 s so that alpha values and
 * completions can be worked out from frame counts. The fade tests start a tween, step part of the
 * way, then step past its end and look at the alpha, the active state and the callbacks. The
 * fitting tests call the resizer or change a widget's size and compare the result with
 * hand-computed bounds or the sprite's changed flag.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenAlpha.h"
#include "support/EngineTest.h"
#include "ui/widgets/GUIClipWidget.h"
#include "ui/widgets/GUILongTapUseGuide.h"
#include "ui/framework/GUITweenAlphaCtrl.h"
#include "ui/widgets/GUIWidgetResizer.h"

using engine::GameObject;

namespace {

constexpr float kDt = 0.05f;

class GUIFadeAndFitTest : public testsupport::EngineTest {
 protected:
  // The sprite is what the fade acts on and what Alpha reads; Alpha needs an object that has one.
  GameObject* Faded() {
    GameObject* go = GameObject::Create("Faded");
    go->AddComponent<engine::Sprite>();
    return go;
  }
  static float Alpha(GameObject* go) { return go->GetComponent<engine::Sprite>()->alpha(); }
};

TEST_F(GUIFadeAndFitTest, FadesKeepTheirDurationOnMinusOneAndOnlyTheLatestCompletion) {
  GameObject* go = Faded();
  GUITweenAlphaCtrl fade;
  fade.Initialze(go, engine::TweenStyle::Once);
  ASSERT_NE(fade.Tween(), nullptr);
  EXPECT_FALSE(fade.Tween()->enabled());
  // The duration that a Begin with -1 has to leave alone.
  fade.Tween()->duration = 0.5f;

  int first = 0, second = 0;
  go->SetActive(false);
  fade.Begin(go, -1, 0, 1, [&] { ++first; }, 0);
  EXPECT_TRUE(go->activeSelf());
  // Five frames make 0.25 s, half of the kept 0.5 s, so alpha is near 0.5. Six more reach 0.55 s,
  // past the end, and only the second callback has run.
  fade.Begin(-1, 0, 1, [&] { ++second; }, 0);  // the held tween: replaces the completion
  Step(5, kDt);                                 // 0.25 s
  EXPECT_NEAR(Alpha(go), 0.5f, 0.06f);
  Step(6, kDt);
  EXPECT_FLOAT_EQ(Alpha(go), 1.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // End hides the object and removes the tween; a Begin without a target then
  // does nothing, one with a target adds a fresh tween.
  fade.End();
  EXPECT_FALSE(go->activeSelf());
  // A frame has to pass before the removed tween is looked for.
  Step();
  EXPECT_EQ(go->GetComponent<engine::TweenAlpha>(), nullptr);
  fade.Begin(0.2f, 1, 0, nullptr, 0);
  EXPECT_FALSE(go->activeSelf());
  fade.Begin(go, 0.2f, 1, 0, nullptr, 0);
  EXPECT_NE(go->GetComponent<engine::TweenAlpha>(), nullptr);
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(GUIFadeAndFitTest, TheLongTapGuideFadesOutFromFullAndHidesAgain) {
  GameObject* go = Faded();
  auto* guide = go->AddComponent<GUILongTapUseGuide>();
  // Adding the component hides the object at once, without waiting for a frame.
  EXPECT_FALSE(go->activeSelf());
  guide->FadeOut();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(go), 1.0f);
  // After 0.1 s the fade is still on its way; after 0.3 s in all it is over and the object is
  // hidden.
  Step(2, kDt);
  EXPECT_GT(Alpha(go), 0.0f);
  EXPECT_LT(Alpha(go), 1.0f);
  Step(4, kDt);
  EXPECT_FALSE(go->activeSelf());
  guide->FadeIn();
  Step(5, kDt);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(go), 1.0f);
}

TEST_F(GUIFadeAndFitTest, TheResizerWrapsTheChildrenWithItsMargin) {
  GameObject* back = GameObject::Create("Back");
  auto* w = back->AddComponent<engine::Widget>();
  w->SetMinWidth(4);
  w->SetMinHeight(4);
  auto* resizer = back->AddComponent<GUIWidgetResizer>();
  // Two children spanning -100.3 .. 100.3 across and -25 .. 25.2 up.
  for (float x : {-50.3f, 50.3f}) {
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(back->transform(), false);
    child->transform()->SetLocalPosition({x, x > 0 ? 0.2f : 0.0f, 0});
    child->AddComponent<engine::Widget>()->SetDimensions(100, 50);
  }
  resizer->Resize(10);
  // The children span 200.6 by 50.2, so the result is larger by 23.4 and 23.8, a little more than
  // twice the margin of 10. A change to the margin or the rounding shifts both numbers.
  EXPECT_EQ(resizer->Width(), 224);
  EXPECT_EQ(resizer->Height(), 74);
  // The frame moves to the middle of its children: (-25 + 25.2) / 2 is 0.1 upwards, and across the
  // two sides cancel out.
  EXPECT_NEAR(back->transform()->localPosition().y, 0.1f, 1e-4);
  EXPECT_NEAR(back->transform()->localPosition().x, 0.0f, 1e-4);

  // With no children and no widget added beforehand, Resize leaves the width at 0, even though a
  // margin is given.
  GUIWidgetResizer* bare = GameObject::Create("Bare")->AddComponent<GUIWidgetResizer>();
  bare->Resize(10);
  EXPECT_EQ(bare->Width(), 0);
}

TEST_F(GUIFadeAndFitTest, AClipWidgetRebuildsItsSpritesWhenItsSizeChanges) {
  GameObject* go = GameObject::Create("Clip");
  auto* clip = go->AddComponent<GUIClipWidget>();
  auto* sprite = GameObject::Create("Target")->AddComponent<engine::Sprite>();
  clip->m_listTargets.emplace_back(sprite);
  Step();
  sprite->UpdateGeometry();
  // The sprite must be up to date first, or the changed flag after SetWidth would prove nothing.
  ASSERT_FALSE(sprite->hasChanged());
  clip->SetWidth(300);
  EXPECT_TRUE(sprite->hasChanged());
}

}  // namespace
