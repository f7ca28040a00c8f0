/*
 * Drives two developer components through engine events: a test scene that reacts to number keys,
 * and a component that sets the screen size when it starts. Key presses go in through GUIEvents,
 * whose result tells whether the key was taken. Step then runs frames so that windows can appear,
 * and the window manager and the message box presenter are read back. The presenter is shared
 * state: SetUp hands it to GUtil_MessageBox before a test adds its component, so that each box
 * shown ends up in its history.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GHeadlessMessageBoxPresenter.h"
#include "core/ObjectArray.h"
#include "core/GUtil_BattleTimmer.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/TestScreenResolution.h"
#include "engine/Application.h"
#include "support/UITest.h"
#include "ui/framework/TestScene.h"

using engine::KeyCode;

class DeveloperComponentsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
  }
  bool Visible(const char* window) const { return mgr->IsVisibleByName(window); }
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
};

TEST_F(DeveloperComponentsTest, TheTestSceneTriesOutBoxesTouchBlockAndWindowsByKey) {
  auto* part = engine::GameObject::Create("TestScene")->AddComponent<TestScene>();
  EXPECT_TRUE(engine::GUIEvents::SendKeyDown(KeyCode::Alpha1));
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUIBlockTouchEventWindow>());
  EXPECT_TRUE(engine::GUIEvents::SendKeyDown(KeyCode::Alpha2));
  EXPECT_FALSE(mgr->IsVisible<GUIBlockTouchEventWindow>());
  for (KeyCode k : {KeyCode::Alpha0, KeyCode::Alpha8}) EXPECT_TRUE(engine::GUIEvents::SendKeyDown(k));
  Step(3);
  EXPECT_TRUE(Visible("GUIChallengeWindow"));
  // The key that opened the window also closes it. No Step comes before the check, so the closing
  // has to take effect within the key press.
  EXPECT_TRUE(engine::GUIEvents::SendKeyDown(KeyCode::Alpha8));
  EXPECT_FALSE(Visible("GUIChallengeWindow"));
  EXPECT_TRUE(engine::GUIEvents::SendKeyDown(KeyCode::Alpha9));
  Step(3);
  EXPECT_TRUE(Visible("GUIWindowAdventure"));
  // Three boxes in a row fill the one box window: the last stays.
  std::vector<std::string> shown;
  for (const GMessageBoxContent& b : boxes->History())
    shown.push_back(std::to_string(static_cast<int>(b.type)) + " " + b.message);
  EXPECT_EQ(shown, (std::vector<std::string>{"1 메세지 박스 테스트 1", "2 메세지 박스 테스트 2", "2 메세지 박스 테스트 3"}));
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "메세지 박스 테스트 3");
  EXPECT_FALSE(engine::GUIEvents::SendKeyDown(KeyCode::Alpha3));  // other keys pass on
  engine::Event up{engine::EventType::KeyUp, KeyCode::Alpha1};
  EXPECT_FALSE(engine::GUIEvents::Send(up));  // only presses count
  part->gameObject()->SetActive(false);
  EXPECT_FALSE(engine::GUIEvents::SendKeyDown(KeyCode::Alpha8));  // only while active
  Step(3);
  EXPECT_FALSE(Visible("GUIChallengeWindow"));
  EXPECT_TRUE(Visible("GUIWindowAdventure"));
  // Still the three boxes from before: neither the refused keys nor the key release added one.
  EXPECT_EQ(boxes->History().size(), 3u);
}

TEST_F(DeveloperComponentsTest, TheResolutionComponentSetsTheScreenWhenItStarts) {
  // Starts from another size and without full screen, so the 960x540 full screen found below can
  // only come from the component.
  engine::Screen::SetResolution(2560, 1440, false);
  auto* c = engine::GameObject::Create("res")->AddComponent<TestScreenResolution>();
  EXPECT_EQ(c->width, 1280);
  // The fields are set between AddComponent and Step because the component applies them when it
  // starts, not when it is added.
  c->width = 960;
  c->height = 540;
  Step();
  EXPECT_EQ(engine::Screen::width(), 960);
  EXPECT_EQ(engine::Screen::height(), 540);
  EXPECT_TRUE(engine::Screen::fullScreen());

  EXPECT_NE(GUtil_BattleTimmer::Get(), nullptr);  // an empty component singleton
  Step();
}
