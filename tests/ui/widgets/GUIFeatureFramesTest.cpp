#include <gtest/gtest.h>

#include "support/UITest.h"
#include "ui/widgets/CommonItemState.h"
#include "ui/widgets/GNoticeAccountInfo.h"
#include "ui/widgets/GUIAccountInfoWindow.h"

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
  // The notice page opens the window and is finished by its close.
  auto notice = std::make_shared<GNoticeAccountInfo>();
  notice->Begin();
  Step(3);
  auto* wnd = mgr->GetUI<GUIAccountInfoWindow>();
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->m_eZLayer, GUIWindowBase::eZLayer::eTop);
  EXPECT_TRUE(wnd->m_bModal);
  EXPECT_FALSE(notice->IsComplete());
  EXPECT_TRUE(wnd->onBack());  // closed and destroyed
  Step(2);
  EXPECT_TRUE(notice->IsComplete());
  EXPECT_EQ(mgr->GetUI<GUIAccountInfoWindow>(), nullptr);

  // A pause of the queue hides the window, its end shows it again; a plain close
  // runs the completion once more.
  int finished = 0;
  wnd = mgr->ShowUI<GUIAccountInfoWindow>();
  wnd->SetFinish([&] { ++finished; });
  Step(3);
  notice->OnDisable();
  EXPECT_FLOAT_EQ(wnd->WindowAlpha(), 0.0f);
  notice->OnEnable();
  EXPECT_FLOAT_EQ(wnd->WindowAlpha(), 1.0f);
  mgr->CloseUI(wnd, false);
  Step(2);
  EXPECT_EQ(finished, 1);
}

}  // namespace
