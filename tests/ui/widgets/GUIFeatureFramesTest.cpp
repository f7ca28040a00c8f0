#include <gtest/gtest.h>

#include "support/UITest.h"
#include "ui/widgets/CommonItemState.h"
#include "ui/widgets/GUIAccountInfoWindow.h"
#include "ui/widgets/GUICommonWidgetsSeam.h"

namespace {

class GUIFeatureFramesTest : public testsupport::UITest {};

TEST_F(GUIFeatureFramesTest, FlagsToggleOnlyAsAWhole) {
  CommonItemState s;
  s.SetCurState(ItemSlotFlag::Protected);
  s.ChangeFlag(ItemSlotFlag::Protected | ItemSlotFlag::Used);  // not all set: both set
  EXPECT_EQ(s.CurState(), ItemSlotFlag::Protected | ItemSlotFlag::Used);
  s.ChangeFlag(ItemSlotFlag::Protected | ItemSlotFlag::Used);  // all set: both cleared
  EXPECT_EQ(s.CurState(), ItemSlotFlag::None);
}

TEST_F(GUIFeatureFramesTest, TheAccountWindowsCompletionRunsOncePerCloseAlsoAfterTheBackKey) {
  GUICommonWidgetsSeam widgets;
  int finished = 0;
  widgets.ShowAccountInfo([&] { ++finished; });
  Step(3);
  auto* wnd = mgr->GetUI<GUIAccountInfoWindow>();
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->m_eZLayer, GUIWindowBase::eZLayer::eTop);
  EXPECT_TRUE(wnd->onBack());
  Step(2);
  EXPECT_EQ(finished, 1);

  widgets.ShowAccountInfo([&] { ++finished; });
  Step(3);
  wnd = mgr->GetUI<GUIAccountInfoWindow>();
  ASSERT_NE(wnd, nullptr);
  widgets.SetAccountInfoAlpha(0.0f);
  EXPECT_FLOAT_EQ(wnd->WindowAlpha(), 0.0f);
  mgr->CloseUI(wnd, false);
  Step(2);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(widgets.CloseAnimation(nullptr));
}

}  // namespace
