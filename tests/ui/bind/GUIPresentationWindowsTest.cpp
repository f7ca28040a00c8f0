// The presentation's window interface as the window manager answers it.

#include <gtest/gtest.h>

#include "presentation/GPresentationWindows.h"
#include "support/UITest.h"
#if CLIENT_DEVELOPER_TOOLS
#include "ui/devtools/GUIFieldTesterWindow.h"
#endif

namespace {

class GUIPresentationWindowsTest : public testsupport::UITest {};

TEST_F(GUIPresentationWindowsTest, AScreenPointIsTheInterfaceCamerasWorldPoint) {
  // The interface camera maps the 1280 x 720 screen one to one around the origin.
  const engine::Vector3 point = GPresentationWindows::Get().InterfacePointOfScreen({650, 380, 5});
  EXPECT_NEAR(point.x, 10, 1e-3);
  EXPECT_NEAR(point.y, 20, 1e-3);
  EXPECT_EQ(point, mgr->ScreenToWorldPoint({650, 380, 5}));
}

}  // namespace

namespace {

#if CLIENT_DEVELOPER_TOOLS
TEST_F(GUIPresentationWindowsTest, TheFieldTesterOpensOnRequest) {
  ASSERT_FALSE(mgr->IsVisible<GUIFieldTesterWindow>());
  GPresentationWindows::Get().ShowFieldTester();
  EXPECT_TRUE(StepUntil([&] { return mgr->IsVisible<GUIFieldTesterWindow>(); }, 30));
}
#endif

}  // namespace
