// Tooltips: placement beside the target, clamping at each screen edge, the
// closes on release, hover end and selection elsewhere, and the text tooltip.

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/RichTextLabel.h"
#include "engine/widgets/WidgetCollider.h"
#include "support/UITest.h"
#include "ui/framework/GUIPoolMgr.h"
#include "ui/framework/GUIToolTipWindow.h"
#include "ui/framework/GWndToolTipBase.h"
#include "ui/widgets/tooltip/GWndToolTip_OnlyText.h"

namespace {

using engine::GameObject;
using engine::Pivot;

class ToolTipTest : public testsupport::UITest {
 protected:
  // The part comes from the pool and the target gets a 100 by 40 collider, the size all expected
  // positions below are worked out from. A failed assertion here makes the test framework skip the
  // test body, so the tests can use both pointers unchecked.
  void SetUp() override {
    UITest::SetUp();
    GameObject* inst = GUIPoolMgr::Get()->FindInPool("UI/Tip_Fixed", mgr->RootVisible());
    ASSERT_NE(inst, nullptr);
    tip = inst->GetComponent<GWndToolTipBase>();
    ASSERT_NE(tip, nullptr);
    target = GameObject::Create("Target", mgr->RootVisible()->transform());
    auto* collider = target->AddComponent<engine::WidgetCollider>();
    collider->size = {100, 40, 0};
  }
  // The target is moved before Begin, which works out the placement from where it stands. The part
  // is activated each time because a previous close leaves it inactive, so a test can reopen it by
  // calling this again.
  engine::Vector3 ShowAt(float x, float y, Pivot pivot = Pivot::Center) {
    target->transform()->SetLocalPosition({x, y, 0});
    tip->gameObject()->SetActive(true);
    tip->Begin(target, pivot, {});
    return tip->transform()->localPosition();
  }
  GWndToolTipBase* tip = nullptr;
  GameObject* target = nullptr;
};

TEST_F(ToolTipTest, TheRectangleSurroundsTheTargetByTheContentsSize) {
  ShowAt(0, 0, Pivot::BottomLeft);
  // The content measures 200 by 80, so the rectangle is 100 + 200 = 300 wide and 40 + 80 = 120
  // high. With the pivot at the bottom left, the position is that corner: -300 / 2 = -150 and -120
  // / 2 = -60.
  EXPECT_EQ(tip->m_Widget->width(), 300);
  EXPECT_EQ(tip->m_Widget->height(), 120);
  EXPECT_EQ(tip->transform()->localPosition().x, -150);
  EXPECT_EQ(tip->transform()->localPosition().y, -60);
  // The collider's centre moves the rectangle with it.
  target->GetComponent<engine::WidgetCollider>()->center = {10, 5, 0};
  ShowAt(0, 0, Pivot::BottomLeft);
  // The same corner shifted by the collider's centre: -150 + 10 = -140 and -60 + 5 = -55.
  EXPECT_EQ(tip->transform()->localPosition().x, -140);
  EXPECT_EQ(tip->transform()->localPosition().y, -55);
}

TEST_F(ToolTipTest, TheContentIsPushedBackInsideEachScreenEdge) {
  // The screen reaches 640 to either side and 360 up and down, and the content 100 and 40 from its
  // middle. The corner case corrects both axes at once: 620 + 100 - 640 = 80 to the left gives
  // 540, and 350 + 40 - 360 = 30 down gives 320. At 540 the content ends exactly at 640, which
  // does not count as outside.
  struct Case {
    const char* name;
    float x, y;
    float expectX, expectY;
  } cases[] = {
      {"right edge", 600, 0, 540, 0},   // 600 + 100 - 640 = 60 to the left
      {"left edge", -600, 0, -540, 0},  // 60 to the right
      {"just touching the right edge", 540, 0, 540, 0},
      {"top edge", 0, 330, 0, 320},  // 330 + 40 - 360 = 10 down
      {"bottom edge", 0, -330, 0, -320},
      {"a corner", 620, 350, 540, 320},
      {"inside", 100, 100, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector3 p = ShowAt(c.x, c.y);
    EXPECT_EQ(p.x, c.expectX);
    EXPECT_EQ(p.y, c.expectY);
    // Pushing back moves the rectangle and must not shrink it.
    EXPECT_EQ(tip->m_Widget->width(), 300);
  }
}

TEST_F(ToolTipTest, ReleaseHoverEndAndASelectionElsewhereCloseThePart) {
  auto* listener = target->GetComponent<engine::EventListener>();
  ShowAt(0, 0);
  // The listener is fetched again because SetUp gives the target just a collider; it has to be
  // there once the tooltip has been shown.
  ASSERT_NE(listener = target->GetComponent<engine::EventListener>(), nullptr);
  EXPECT_EQ(engine::InterfaceCamera::selectedObject(), target);  // the hover close is on
  // Pressing down leaves the tooltip open; letting go closes it.
  listener->onPress(target, true);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  listener->onPress(target, false);
  EXPECT_FALSE(tip->gameObject()->activeSelf());

  ShowAt(0, 0);
  listener->onHover(target, false);
  EXPECT_FALSE(tip->gameObject()->activeSelf());

  // No release close also means no hover close; the hover close comes back alone.
  tip->SetCloseTooltip_TouchUpEvent(false);
  EXPECT_FALSE(tip->CloseTooltip_DontHover());
  ShowAt(0, 0);
  // With the hover close off, the selection goes to the part itself instead of the target, which
  // is how the two modes can be told apart from outside.
  EXPECT_EQ(engine::InterfaceCamera::selectedObject(), tip->gameObject());
  listener->onPress(target, false);
  listener->onHover(target, false);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  // The flag is set ahead of the next ShowAt, so the new showing starts with the hover close on
  // while the release close remains off.
  tip->SetCloseTooltip_DontHover(true);
  ShowAt(0, 0);
  listener->onPress(target, false);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  listener->onHover(target, false);
  EXPECT_FALSE(tip->gameObject()->activeSelf());

  // A selection inside the part keeps it; one elsewhere closes it.
  ShowAt(0, 0);
  // ContentRoot is a child of the part, so selecting it counts as staying inside. The object
  // created below has no tie to the part, and selecting that one ends the showing.
  engine::InterfaceCamera::SetSelectedObject(tip->transform()->Find("ContentRoot")->gameObject());
  tip->onSelect(nullptr, true);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  engine::InterfaceCamera::SetSelectedObject(GameObject::Create("Elsewhere"));
  EXPECT_FALSE(tip->onSelect(nullptr, true));
  EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(ToolTipTest, APartWithoutContentRootIsReportedAndTheTextTooltipShowsItsText) {
  GUIPoolMgr::Get()->FindInPool("UI/Tip_NoRoot", mgr->RootVisible());
  EXPECT_TRUE(m_console->Contains("Tooltip객체는 ContentRoot를 포함하여야 합니다."));

  mgr->ShowToolTip<GWndToolTip_OnlyText>(GUIToolTipWindow::eToolTip_Path::ToolTip_Default, target, Pivot::Top,
                                         ObjectArray{std::string("[b]도움말[/b]")});
  // The window is looked up after two frames, once the requested tooltip has had time to appear.
  Step(2);
  auto* wnd = mgr->GetUI<GUIToolTipWindow>();
  ASSERT_NE(wnd, nullptr);
  EXPECT_TRUE(wnd->IsVisible());
  auto* text = wnd->GetChildWnd<GWndToolTip_OnlyText>();
  ASSERT_NE(text, nullptr);
  // The label keeps the markup as it was passed in, tags included. Its line width is 400 until a
  // caller sets another.
  EXPECT_EQ(text->m_Html->text(), "[b]도움말[/b]");
  EXPECT_EQ(text->m_Html->maxLineWidth(), 400);
  EXPECT_EQ(text->m_objTarget.Get(), target);  // placed beside the target at the pivot asked for
  ASSERT_NE(text->m_Widget.Get(), nullptr);
  EXPECT_EQ(text->m_Widget->pivot(), Pivot::Top);
  // A negative width ends up as 0. The label is checked after a new Begin, which also replaces the
  // text with the short one the next check relies on.
  text->SetMaxWidth(-5);
  text->Begin(target, Pivot::Top, {std::string("짧게")});
  EXPECT_EQ(text->m_Html->maxLineWidth(), 0);
  // A show for another part class shows nothing new; the back key closes the window.
  mgr->ShowToolTipOf(GUIToolTipWindow::eToolTip_Path::ToolTip_Default, "GWndToolTip_HudGoods", target, Pivot::Center,
                     {std::string("x")});
  Step(2);
  // The text from the direct Begin is still there, so the argument of the request for the other
  // part class did not reach this part.
  EXPECT_EQ(text->m_Html->text(), "짧게");
  EXPECT_TRUE(wnd->onBack());
  EXPECT_FALSE(wnd->IsVisible());
}

}  // namespace
