// The world's window binding: the field touch mode it hands to the
// background catcher is the one the catcher holds, and the world map forgets
// its marks when asked.

#include <gtest/gtest.h>

#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "ui/hud/map/GUIWorldMapWindow.h"
#include "ui/widgets/GUIWorldWindows.h"
#include "world/touch/IGTouchType.h"

namespace {

struct QuietTouch : IGTouchType {
  void onClick() override {}
  void onPress(bool) override {}
  void onDragStart() override {}
  void onDrag() override {}
  void onDragEnd() override {}
};

class GUIWorldWindowsTest : public testsupport::UITest {
 protected:
  GUIWorldWindows windows;
};

TEST_F(GUIWorldWindowsTest, TheFieldTouchModeIsTheCatchersAndNoneClearsIt) {
  GUITouchEventHandler* catcher = mgr->TouchEventHandler();
  ASSERT_NE(catcher, nullptr);
  QuietTouch mode;
  windows.SetFieldTouch(&mode);
  EXPECT_EQ(catcher->CurrentTouchType(), &mode);
  EXPECT_EQ(windows.FieldTouch(), &mode);
  windows.SetFieldTouch(nullptr);
  EXPECT_EQ(catcher->CurrentTouchType(), nullptr);
  EXPECT_EQ(windows.FieldTouch(), nullptr);
}

TEST_F(GUIWorldWindowsTest, TheWorldMapForgetsEveryMarkWhenAsked) {
  GUIWorldMapWindow::s_listSpawnInfo.emplace_back();
  GUIWorldMapWindow::s_listSpawnInfo.emplace_back();
  windows.ClearNpcsFromMap();
  EXPECT_TRUE(GUIWorldMapWindow::s_listSpawnInfo.empty());
}

}  // namespace
