// The run's look at what a player sees: the windows it lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/RoadReport.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIOpenFieldWindow.h"

namespace {

class RoadReportTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mgr = testsupport::MakeWindowManager();
    ASSERT_NE(mgr, nullptr);
  }
  // Steps `frames` frames, the report polling after each.
  void Frames(RoadReport& report, int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      report.AfterFrame(++m_frame);
    }
  }
  GUIMgr* mgr = nullptr;
  int m_frame = 0;
};

// The windows listed are those on a virtual screen: a window the manager
// loads is kept under its hidden root, active a while there, and shows only
// once it is shown.
TEST_F(RoadReportTest, ListsTheWindowsOnTheScreenNotThoseLoadedUnderTheHiddenRoot) {
  std::vector<std::string> lines;
  RoadReport report([&](const std::string& line) { lines.push_back(line); });
  GUIOpenFieldWindow* hud = mgr->LoadUI<GUIOpenFieldWindow>();
  ASSERT_NE(hud, nullptr);
  // Until its parts have started, a loaded window is active under the hidden root.
  ASSERT_TRUE(hud->gameObject()->activeInHierarchy());
  report.AfterFrame(++m_frame);
  Frames(report, 3);
  EXPECT_EQ(report.Windows().count("GUIOpenFieldWindow"), 0u);
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("window shown: GUIOpenFieldWindow", 0) == 0;
  }));
  mgr->ShowUI(hud);
  for (int i = 0; i < 30 && !report.Windows().count("GUIOpenFieldWindow"); ++i) Frames(report, 1);
  EXPECT_EQ(report.Windows().count("GUIOpenFieldWindow"), 1u);
}

}  // namespace
