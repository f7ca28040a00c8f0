#include <gtest/gtest.h>

#include <string>
#include <set>
#include <vector>

#include "core/GUtil_BattleTimmer.h"
#include "core/TestScene.h"
#include "core/TestScreenResolution.h"
#include "engine/Application.h"
#include "support/EngineTest.h"

using engine::KeyCode;

class DeveloperComponentsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& s = TestScene::GetServices();
    s.showMessageBox = [this](int type, const std::string& subject, const std::string&) {
      calls.push_back("box " + std::to_string(type) + " " + subject);
    };
    s.blockTouchEvent = [this](bool b) { calls.push_back(b ? "block" : "unblock"); };
    s.isWindowVisible = [this](std::string_view w) { return visible.count(std::string(w)) != 0; };
    s.showWindow = [this](std::string_view w) {
      visible.insert(std::string(w));
      calls.push_back("show " + std::string(w));
    };
    s.closeWindow = [this](std::string_view w) {
      visible.erase(std::string(w));
      calls.push_back("close " + std::string(w));
    };
  }
  void TearDown() override {
    TestScene::GetServices() = {};
    EngineTest::TearDown();
  }
  std::vector<std::string> calls;
  std::set<std::string> visible;
};

TEST_F(DeveloperComponentsTest, TheTestSceneTriesOutBoxesTouchBlockAndWindowsByKey) {
  auto* part = engine::GameObject::Create("TestScene")->AddComponent<TestScene>();
  for (KeyCode k : {KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha8, KeyCode::Alpha8,
                    KeyCode::Alpha9})
    EXPECT_TRUE(engine::GUIEvents::SendKeyDown(k));
  EXPECT_EQ(calls, (std::vector<std::string>{"box 1 알림", "box 2 확인", "box 2 경고", "block", "unblock",
                                             "show GUIChallengeWindow", "close GUIChallengeWindow",
                                             "show GUIWindowAdventure"}));
  calls.clear();
  EXPECT_FALSE(engine::GUIEvents::SendKeyDown(KeyCode::Alpha3));  // other keys pass on
  engine::Event up{engine::EventType::KeyUp, KeyCode::Alpha1};
  EXPECT_FALSE(engine::GUIEvents::Send(up));  // only presses count
  part->gameObject()->SetActive(false);
  EXPECT_FALSE(engine::GUIEvents::SendKeyDown(KeyCode::Alpha1));  // only while active
  EXPECT_TRUE(calls.empty());
}

TEST_F(DeveloperComponentsTest, TheResolutionComponentSetsTheScreenWhenItStarts) {
  engine::Screen::SetResolution(2560, 1440, false);
  auto* c = engine::GameObject::Create("res")->AddComponent<TestScreenResolution>();
  EXPECT_EQ(c->width, 1280);
  c->width = 960;
  c->height = 540;
  Step();
  EXPECT_EQ(engine::Screen::width(), 960);
  EXPECT_EQ(engine::Screen::height(), 540);
  EXPECT_TRUE(engine::Screen::fullScreen());

  EXPECT_NE(GUtil_BattleTimmer::Get(), nullptr);  // an empty component singleton
  Step();
}
