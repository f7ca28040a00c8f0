// The field's display as the modes see it: showing it loads the fade window,
// hidden, so that a field caller's faded window request really fades.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/GSeams.h"
#include "support/UITest.h"
#include "ui/framework/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GOpenFieldHudSeam.h"
#include "ui/hud/GUIOpenFieldWindow.h"

namespace {

using State = GUIFadeWindow::eState;

// The windows not built yet: what was asked to show, with its first parameter.
struct Windows : GWindowSeam {
  std::vector<std::string> shown;
  void ShowWindow(std::string_view w, const ObjectArray& p) override {
    std::string entry(w);
    if (!p.empty()) entry.append(" ").append(std::to_string(std::any_cast<int>(p.front())));
    shown.push_back(std::move(entry));
  }
};

class GOpenFieldHudSeamTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    GSeams::Bind(GSeams::Borrow<GWindowSeam>(windows));
  }
  void Run(float seconds) { m_engine->StepSeconds(seconds, 0.05f); }
  Windows windows;
};

TEST_F(GOpenFieldHudSeamTest, ShowingTheDisplayLoadsTheFadeWindowAndAFieldRequestFadesThroughIt) {
  // Before the display: no fade window, the window opens at once.
  GUIMgr::FadeUIOf("GUIEntryCommonWindow", ObjectArray{1});
  EXPECT_EQ(windows.shown, std::vector<std::string>{"GUIEntryCommonWindow 1"});
  EXPECT_EQ(mgr->GetUI<GUIFadeWindow>(), nullptr);
  windows.shown.clear();

  GOpenFieldHudSeam().Show();
  GUIFadeWindow* fade = mgr->GetUI<GUIFadeWindow>();
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(fade->IsSafe());
  EXPECT_FALSE(mgr->IsFade());
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUIOpenFieldWindow>());
  EXPECT_FALSE(mgr->IsFade());  // loaded, not shown

  // A portal's entry window: black first, the window when the screen is black.
  GUIMgr::FadeUIOf("GUIEntryCommonWindow", ObjectArray{2});
  Run(0.1f);
  EXPECT_TRUE(mgr->IsFade());
  EXPECT_EQ(fade->State(), State::FadeIn);
  EXPECT_TRUE(windows.shown.empty());
  Run(0.2f);
  EXPECT_EQ(windows.shown, std::vector<std::string>{"GUIEntryCommonWindow 2"});
  EXPECT_EQ(fade->State(), State::FadeOut);  // no window came back: uncovers at once
  Run(0.3f);
  EXPECT_FALSE(mgr->IsFade());
  EXPECT_EQ(fade->State(), State::None);

  // Shown again (the next field): the same window, still hidden.
  GOpenFieldHudSeam().Show();
  EXPECT_EQ(mgr->GetUI<GUIFadeWindow>(), fade);
  EXPECT_FALSE(mgr->IsFade());
}

}  // namespace
