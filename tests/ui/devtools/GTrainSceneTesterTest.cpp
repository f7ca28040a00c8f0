// The training room's tester: its warnings without the 3D set or its room
// view, and the arrow keys stepping the rooms.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TemplateFields.h"
#include "support/WorldFixture.h"
#include "ui/devtools/GTrainSceneTester.h"
#include "ui/stage/train/GTrainModeRenderInfo.h"

namespace {

using engine::KeyCode;

class GTrainSceneTesterTest : public testsupport::WorldTest {
 protected:
  void Press(KeyCode key) {
    engine::Input::SetKey(key, true);
    Step();
    engine::Input::SetKey(key, false);
  }
  void WriteFile(const std::string& rel, const std::string& text) {
    const std::string path = engine::Application::dataPath() + "/" + rel;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(path, text));
  }
};

TEST_F(GTrainSceneTesterTest, TheTrainTesterWarnsOfAMissingSetOrRoomView) {
  engine::GameObject::Create("NoSet")->AddComponent<GTrainSceneTester>();
  Step();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "TargetObj is Null"));

  WriteFile("Resources/UI3dRes/Mode_Train_3DBG.prefab", R"({"root": {"name": "TrainSet"}})");
  auto* tester = engine::GameObject::Create("NoView")->AddComponent<GTrainSceneTester>();
  Step();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "GTrainModeRenderInfo is Null"));
  EXPECT_EQ(tester->m_Info.Get(), nullptr);
}

TEST_F(GTrainSceneTesterTest, TheTrainTesterStepsTheRoomViewWithTheArrowKeys) {
  // The room view's own type, as the client's start registers it with the stage windows.
  engine::RegisterComponent<GTrainModeRenderInfo>("GTrainModeRenderInfo");
  WriteFile("Resources/UI3dRes/Mode_Train_3DBG.prefab",
            R"({"root": {"name": "TrainSet", "children": [{"name": "View", "components": [{"type": "GTrainModeRenderInfo"}]}]}})");
  auto* tester = engine::GameObject::Create("Tester")->AddComponent<GTrainSceneTester>();
  Step();
  ASSERT_NE(tester->m_Info.Get(), nullptr);
  auto* view = tester->m_Info.Get()->GetComponentInChildren<GTrainModeRenderInfo>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_Index, 0);
  Press(KeyCode::LeftArrow);  // not below the first room
  EXPECT_EQ(view->m_Index, 0);
  Press(KeyCode::RightArrow);
  EXPECT_EQ(view->m_Index, 1);
}

}  // namespace
