// The immediate-mode interface controls: the record of a drawing pass, clicks
// on buttons and toggles, and scroll views that move and clip their content.

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GUI.h"
#include "engine/GUIEvents.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::GUI;
using engine::Rect;

class Panel : public engine::Behaviour, public engine::GUIEventListener {
 public:
  int pressed = 0;
  bool toggled = false;
  engine::Vector2 scroll;
  void OnGUI(engine::Event&) override {
    GUI::TextArea(Rect(0, 0, 100, 50), "hello");
    if (GUI::Button(Rect(100, 0, 50, 20), "Top")) ++pressed;
    toggled = GUI::Toggle(Rect(100, 20, 50, 20), toggled, toggled ? "on" : "off");
    scroll = GUI::BeginScrollView(Rect(0, 100, 100, 100), scroll, Rect(0, 0, 100, 400));
    if (GUI::Button(Rect(0, 0, 100, 40), "First")) ++pressed;
    if (GUI::Button(Rect(0, 300, 100, 40), "Deep")) pressed += 10;
    GUI::EndScrollView();
  }
};

class GUITest : public testsupport::EngineTest {
 protected:
  Panel* panel() {
    if (!m_panel) m_panel = engine::GameObject::Create("Panel")->AddComponent<Panel>();
    return m_panel;
  }
  Panel* m_panel = nullptr;
};

TEST_F(GUITest, ARepaintRecordsTheControlsWithTheirScreenRectangles) {
  panel();
  engine::GUIEvents::Repaint();
  const auto& drawn = GUI::LastFrame();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].kind, engine::GUIControl::Kind::TextArea);
  EXPECT_EQ(drawn[0].text, "hello");
  EXPECT_EQ(drawn[3].text, "First");
  EXPECT_EQ(drawn[3].screenRect, Rect(0, 100, 100, 40));  // moved into the scroll view
  EXPECT_TRUE(drawn[3].visible);
  EXPECT_FALSE(drawn[4].visible);  // below the view
  EXPECT_FALSE(GUI::FindControl("Deep"));
}

TEST_F(GUITest, AClickGoesToTheControlUnderItOnly) {
  Panel* p = panel();
  engine::GUIEvents::Repaint();
  EXPECT_TRUE(GUI::ClickControl("Top"));
  EXPECT_EQ(p->pressed, 1);
  EXPECT_FALSE(engine::GUIEvents::Click({300, 300}));  // nothing there
  EXPECT_TRUE(GUI::ClickControl("off"));
  EXPECT_TRUE(p->toggled);
  engine::GUIEvents::Repaint();
  EXPECT_TRUE(GUI::FindControl("on"));
  // The clipped button takes no click at its place outside the view.
  EXPECT_FALSE(engine::GUIEvents::Click({50, 420}));
  EXPECT_EQ(p->pressed, 1);
  // Scrolled down, it shows and takes one.
  p->scroll = {0, 260};
  engine::GUIEvents::Repaint();
  ASSERT_TRUE(GUI::FindControl("Deep"));
  EXPECT_TRUE(GUI::ClickControl("Deep"));
  EXPECT_EQ(p->pressed, 11);
}

TEST_F(GUITest, TheRecordIsPerEngineRunAndIgnoresInactiveListeners) {
  panel();
  engine::GUIEvents::Repaint();
  EXPECT_FALSE(GUI::LastFrame().empty());
  m_panel->gameObject()->SetActive(false);
  engine::GUIEvents::Repaint();
  EXPECT_TRUE(GUI::LastFrame().empty());
  RestartEngine();
  m_panel = nullptr;
  EXPECT_TRUE(GUI::LastFrame().empty());
  EXPECT_FALSE(GUI::ClickControl("Top"));
}

}  // namespace
