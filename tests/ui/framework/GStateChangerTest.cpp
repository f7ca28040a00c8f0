/*
 * Checks how several game objects can override one state of a target at the same time, and how the
 * target gets its own value back. A setter calls Apply with the target, the value, whether the
 * children are covered too, and an order, and it withdraws with Restore on the same target. The
 * lowest order is in force, and at equal orders the latest registration is. Sprite greyscale and
 * the collider's enabled flag stand for two kinds of state that follow the same rules. The
 * fixture's small window tree has a label that starts grey, so a restore that wrote false
 * everywhere would be noticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GLog.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"
#include "support/EngineTest.h"
#include "core/GStateComponent.h"
#include "ui/framework/GUIBlockBoxCollider.h"
#include "ui/framework/GUIWidgetGrayScale.h"

using engine::GameObject;

namespace {

class GStateChangerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    GLog::Get()->AddType(eGLog::UIWarnning);
    window = GameObject::Create("Window");
    window->AddComponent<engine::Sprite>();
    button = GameObject::Create("Button", window->transform());
    button->AddComponent<engine::Sprite>();
    label = GameObject::Create("Label", window->transform());
    label->AddComponent<engine::Sprite>()->SetGrayscale(true);  // its own value
    label->SetActive(false);                                    // inactive ones are covered too
    guide = GameObject::Create("Guide");
    focus = GameObject::Create("Focus");
  }
  static bool Grey(GameObject* go) { return go->GetComponent<engine::Sprite>()->grayscale(); }
  // One digit each for window, button and label, in that order: "101" means that only the button
  // is not grey.
  std::string Greys() const { return std::string(Grey(window) ? "1" : "0") + (Grey(button) ? "1" : "0") + (Grey(label) ? "1" : "0"); }
  GameObject *window, *button, *label, *guide, *focus;
};

TEST_F(GStateChangerTest, TheLowestOrderWinsAndTheLastWithdrawalWritesBackEveryOwnValue) {
  GUIWidgetGrayScale::Apply(guide, window, true, true, 50);
  EXPECT_EQ(Greys(), "111");
  // Order 25 beats the window's 50, but the children flag is false and the target is the button,
  // so only the middle digit changes. Withdrawing it brings the 50 back into force.
  GUIWidgetGrayScale::Apply(focus, button, false, false, 25);
  EXPECT_EQ(Greys(), "101");
  GUIWidgetGrayScale::Restore(focus, button);
  EXPECT_EQ(Greys(), "111");
  GUIWidgetGrayScale::Restore(guide, window);
  EXPECT_EQ(Greys(), "001");
}

TEST_F(GStateChangerTest, AtEqualOrdersTheLaterRegistrationWinsAndReapplyingMakesItTheLatest) {
  // All in one frame, as the tutorial does it: same engine time, registration order decides.
  GUIBlockBoxCollider::Apply(guide, window, false, true, 100);
  // The collider arrives after the window's override has run over the children, so that override
  // does not hold it. This is why it ends up enabled below once both button entries are withdrawn,
  // although the window's false is still registered.
  auto* collider = button->AddComponent<engine::WidgetCollider>();
  GUIBlockBoxCollider::Apply(guide, button, false, false, 100);
  EXPECT_FALSE(collider->enabled());
  GUIBlockBoxCollider::Apply(focus, button, true, false, 100);
  EXPECT_TRUE(collider->enabled());
  GUIBlockBoxCollider::Apply(guide, button, false, false, 100);  // the same changer, registered again
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(guide->transform()->childCount(), 2);  // one holder per target
  GUIBlockBoxCollider::Restore(guide, button);
  EXPECT_TRUE(collider->enabled());  // the earlier one is back
  GUIBlockBoxCollider::Restore(focus, button);
  EXPECT_TRUE(collider->enabled());  // its own value

  Step();  // a later frame: a later time wins the tie as well
  GUIBlockBoxCollider::Apply(focus, button, false, false, 100);
  Step();
  GUIBlockBoxCollider::Apply(guide, button, true, false, 100);
  EXPECT_TRUE(collider->enabled());
}

TEST_F(GStateChangerTest, AValueSetMeanwhileIsReplacedByTheOneCapturedAtTheFirstRegistration) {
  GUIWidgetGrayScale::Apply(guide, button, true, false, 50);
  // The button's own value, false, was captured by the guide's Apply above. This direct write is
  // not captured, so the last Restore puts false back over it.
  button->GetComponent<engine::Sprite>()->SetGrayscale(true);  // set directly while overridden
  GUIWidgetGrayScale::Apply(focus, button, true, false, 60);    // a later one captures nothing new
  GUIWidgetGrayScale::Restore(guide, button);
  GUIWidgetGrayScale::Restore(focus, button);
  EXPECT_FALSE(Grey(button));
}

TEST_F(GStateChangerTest, RestoreAllForgetsEverythingSoALaterWithdrawalIsReported) {
  GUIWidgetGrayScale::Apply(guide, window, true, true, 50);
  // Without a setter, Restore drops the overrides of the whole tree at once and writes back the
  // own values, which leaves only the label grey. The guide's entry is gone afterwards, so its own
  // withdrawal finds nothing and logs the holder's name.
  GStateComponent::Restore(window);
  EXPECT_EQ(Greys(), "001");
  m_console->Clear();
  GUIWidgetGrayScale::Restore(guide, window);
  EXPECT_TRUE(m_console->Contains("StateChanger_Window(" + std::to_string(window->GetInstanceID()) + ") State Not Found"));
}

TEST_F(GStateChangerTest, ATargetWithoutTheKindsComponentOnlyGetsTheHolder) {
  GameObject* bare = GameObject::Create("Bare");
  GUIWidgetGrayScale::Apply(guide, bare, true, false, 10);
  // The target has no sprite to turn grey, so it gets no state component. The setter still gets
  // its holder child, named after the target and its instance id.
  EXPECT_EQ(bare->GetComponent<GStateComponent>(), nullptr);
  ASSERT_EQ(guide->transform()->childCount(), 1);
  EXPECT_EQ(guide->transform()->GetChild(0)->gameObject()->GetName(),
            "StateChanger_Bare(" + std::to_string(bare->GetInstanceID()) + ")");
  GUIWidgetGrayScale::Apply(nullptr, bare, true, false, 10);  // nothing, silently
  GUIWidgetGrayScale::Restore(guide, nullptr);
}

TEST_F(GStateChangerTest, AChangerWhoseSetterWasDestroyedLeavesTheListAndTheNextOneApplies) {
  // The guide's 10 wins over the focus's 20; the guide goes without withdrawing.
  struct Case {
    const char* name;
    bool immediate;
  };
  for (const Case& c : {Case{"destroyed at once", true}, Case{"destroyed at the end of the frame", false}}) {
    SCOPED_TRACE(c.name);
    // Made anew on each pass, because the pass before destroyed it. The button must also be back
    // at its own false by then, which the last line of the loop checks.
    guide = GameObject::Create("Guide");
    GUIWidgetGrayScale::Apply(guide, button, false, false, 10);
    GUIWidgetGrayScale::Apply(focus, button, true, false, 20);
    EXPECT_FALSE(Grey(button));
    if (c.immediate) engine::Object::DestroyImmediate(guide);
    else engine::Object::Destroy(guide);
    // The colour is read only after a full step, so the deferred destruction has happened and both
    // cases can expect the same result.
    Step();
    EXPECT_TRUE(Grey(button));  // the focus's override is in force
    EXPECT_EQ(button->GetComponent<GStateComponent>()->Changers(typeid(GUIWidgetGrayScale)).size(), 1u);
    GUIWidgetGrayScale::Restore(focus, button);
    EXPECT_FALSE(Grey(button));  // the button's own value
  }
}

}  // namespace
