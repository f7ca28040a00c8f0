/*
 * The tests here cover toggles, buttons, the scaling root, rich text and the pixel depth of an
 * interface camera. The toggle and button tests build boxes, send taps through the interface
 * fixture and then compare logged changes, states, sprites and colors. The others set properties
 * directly and check the computed sizes, texts or colors. Steps within a test build on each other,
 * since later expectations rely on the value, selection or resolution left by earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "InterfaceTest.h"
#include "engine/Application.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RichTextLabel.h"
#include "engine/widgets/RichTextRenderer.h"
#include "engine/widgets/Toggle.h"

using namespace engine;

namespace {

class ControlsTest : public testsupport::InterfaceTest {};

TEST_F(ControlsTest, TogglesOfAGroupSwitchEachOtherOff) {
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    ConstructionScope scope;
    // The boxes are 100 wide and centred at x -200, 0 and 200, so a tap at the origin lands on T1
    // alone.
    GameObject* go = Box(std::string("T") + std::to_string(i), nullptr, {-200.0f + 200.0f * static_cast<float>(i), 0}, 100, 100, 1);
    auto* t = go->AddComponent<Toggle>();
    t->group = 1;
    t->startsActive = i == 0;
    t->activeSprite = go->GetComponent<Widget>();
    // The pointer t is captured by value because it is a local of the loop body, while changes
    // outlives the loop and can be held by reference.
    EventDelegate::Add(t->onChange, [&changes, t] { changes.push_back(t->GetName() + (t->value() ? " on" : " off")); });
    toggles.push_back(t);
  }
  EXPECT_TRUE(toggles[0]->value());
  EXPECT_TRUE(changes.empty());  // the starting value is no change
  EXPECT_EQ(toggles[1]->activeSprite->alpha(), 0);
  Tap({0, 0});
  EXPECT_EQ(changes, (std::vector<std::string>{"T0 off", "T1 on"}));
  EXPECT_EQ(Toggle::GetActiveToggle(1), toggles[1]);
  EXPECT_EQ(toggles[1]->activeSprite->alpha(), 1);
  Tap({0, 0});  // the one that is on stays on
  EXPECT_TRUE(toggles[1]->value());
  // With this flag set, a tap on the active toggle may switch it off. The group then has no active
  // toggle and the lookup gives null.
  toggles[1]->optionCanBeNone = true;
  Tap({0, 0});
  EXPECT_EQ(Toggle::GetActiveToggle(1), nullptr);
}

TEST_F(ControlsTest, AButtonShowsItsStateAndADisabledOneLetsTouchesThrough) {
  GameObject* under = Box("Under", nullptr, {0, 0}, 300, 300, 0);
  GameObject* go = Box("Ok", nullptr, {0, 0}, 100, 50, 5);
  auto* button = go->AddComponent<Button>();
  button->SetNormalSprite("btn_n");
  button->pressedSprite = "btn_p";
  int clicks = 0;
  EventDelegate::Add(button->onClick, [&] { ++clicks; });
  auto* sprite = go->GetComponent<Sprite>();
  EXPECT_EQ(sprite->spriteName(), "btn_n");
  Down({0, 0});
  EXPECT_EQ(button->state(), ButtonState::Pressed);
  EXPECT_EQ(sprite->spriteName(), "btn_p");
  EXPECT_EQ(sprite->color(), button->pressed);
  Up({0, 0});
  EXPECT_EQ(button->state(), ButtonState::Normal);
  EXPECT_EQ(sprite->color(), Color::white());
  EXPECT_EQ(clicks, 1);
  button->SetIsEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(sprite->color(), button->disabledColor);
  // The disabled button still lies above Under in depth, 5 against 0, yet the tap selects Under
  // and the click count stays at 1.
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(InterfaceCamera::selectedObject(), under);
}

TEST_F(ControlsTest, TheRootsContentSizeFollowsItsScalingStyle) {
  auto* r = root->GetComponent<InterfaceRoot>();
  struct Case {
    int screenW, screenH;
    RootScaling style;
    bool fitWidth, fitHeight;
    int activeHeight;
  };
  // The content is 1280 by 720 by design. On a square screen fitting the width needs 1280 units of
  // height. With both fits on, the screen's shape decides: 1000x1000 is narrower than 16:9 and
  // gives 1280, 2000x1000 is wider and gives 720. The flexible style takes the screen height, but
  // 200 is raised to 320.
  for (const Case& c : {Case{1280, 720, RootScaling::Constrained, false, true, 720},
                        Case{1000, 1000, RootScaling::Constrained, true, false, 1280},
                        Case{1000, 1000, RootScaling::Constrained, true, true, 1280},
                        Case{2000, 1000, RootScaling::Constrained, true, true, 720},
                        Case{1000, 1000, RootScaling::Flexible, false, true, 1000},
                        Case{200, 200, RootScaling::Flexible, false, true, 320}}) {
    Screen::SetResolution(c.screenW, c.screenH);
    r->scalingStyle = c.style;
    r->fitWidth = c.fitWidth;
    r->fitHeight = c.fitHeight;
    EXPECT_EQ(r->activeHeight(), c.activeHeight) << c.screenW << "x" << c.screenH;
    EXPECT_EQ(r->contentSize(), Vector2(1280, static_cast<float>(c.activeHeight)));
  }
  EXPECT_EQ(r->designHeight(), 720);
  // A scaled root shows the whole content through an orthographic camera of size 1.
  r->scaleTransform = true;
  // The last case above left the active height at 320, and a camera of size 1 sees 2 units
  // vertically, hence 2/320.
  r->UpdateScale();
  EXPECT_FLOAT_EQ(root->transform()->localScale().y, 2.0f / 320.0f);
}

TEST_F(ControlsTest, RichTextReadsItsTagsAndTheRendererItsSettings) {
  auto* rich = GameObject::Create("Tip", root->transform())->AddComponent<RichTextLabel>();
  rich->SetText("<b>Fire</b> &amp; ice<br>[00ff00]x[-]");
  EXPECT_EQ(rich->plainText(), "Fire & ice\n[00ff00]x[-]");
  rich->SetText("aaaa bbbb cccc");
  // Each character is 10 wide here: "aaaa bbbb" takes 90 and fits, while all 14 characters need
  // 140, so the text wraps into two lines of height 20.
  rich->SetMaxLineWidth(100);
  EXPECT_EQ(rich->layout().lines.size(), 2u);
  EXPECT_EQ(rich->height(), 40);
  // A negative limit is stored as 0, which means no wrapping, so the width returns to the full
  // 140.
  rich->SetMaxLineWidth(-5);
  EXPECT_EQ(rich->maxLineWidth(), 0);
  EXPECT_EQ(rich->width(), 140);

  EXPECT_FALSE(RichTextRenderer::drawingDeviceRegistered());
  RichTextRenderer::RegisterDrawingDevice();
  EXPECT_TRUE(RichTextRenderer::SetLinkHoverColor("#FF4444"));
  EXPECT_EQ(Color32(RichTextRenderer::linkHoverColor()), Color32(255, 68, 68, 255));
  EXPECT_FALSE(RichTextRenderer::SetLinkHoverColor("FF4444"));
  EXPECT_FALSE(RichTextRenderer::SetLinkHoverColor("#FF44"));
  RichTextRenderer::SetPressedLinkFactor(0.5f);
  EXPECT_EQ(RichTextRenderer::pressedLinkFactor(), 0.5f);
}

TEST_F(ControlsTest, OneUnitIsOnePixelAtTheDepthThatFillsTheView) {
  Camera c;
  c.fieldOfView = 60;
  // Half the view height is 360 pixels and half the angle 30 degrees, so the depth is 360 /
  // tan(30°), about 623.5, and the last argument doubles it to about 1247.
  EXPECT_NEAR(InterfaceCamera::PixelPerfectDepth(c, 720, 2), 360 / std::tan(30 * Mathf::Deg2Rad) * 2, 1e-3f);
}

}  // namespace
