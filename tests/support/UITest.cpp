/*
 * Prepares the resource folder and the managers a window test needs, then drives the interface
 * with injected touches and ray casts. SetUp starts the engine fixture first, since
 * MakeWindowManager copies templates into that engine's resource root and then asks for the camera
 * manager and the window manager.
 */
#include "support/UITest.h"

#include <filesystem>

#include "core/GLog.h"
#include "engine/File.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceInput.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "ui/framework/UIComponentTypes.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/camera/GGameCameraManager.h"

namespace testsupport {

void InstallInterfaceTemplates() {
  namespace fs = std::filesystem;
  const fs::path resources = engine::Resources::RootFolder();
  const fs::path data = fs::path(CLIENT_DATA_DIR) / "Resources";
  for (const char* dir : {"Manager", "UI"}) {
    fs::create_directories(resources / dir);
    fs::copy(data / dir, resources / dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  const fs::path fixtures = fs::path(TEST_FIXTURES_DIR) / "ui";
  // Copied last, so a fixture replaces a client template of the same relative path. The check is
  // needed because copying a missing folder throws.
  if (fs::exists(fixtures)) fs::copy(fixtures, resources / "UI", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

GUIMgr* MakeWindowManager() {
  RegisterStartupComponentTypes();
  RegisterUIComponentTypes();
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // built-in resources
  InstallInterfaceTemplates();
  RegisterPresentationComponentTypes();
  if (!GGameCameraManager::Get()) return nullptr;
  return GUIMgr::Get();
}

void UITest::SetUp() {
  EngineTest::SetUp();
  EnableLog();
  GLog::Get()->AddType(eGLog::UIWarnning);
  mgr = MakeWindowManager();
  // A failure here is fatal, so GoogleTest skips the test body and mgr is not used as null.
  ASSERT_NE(mgr, nullptr);
}

void UITest::TearDown() {
  mgr = nullptr;
  EngineTest::TearDown();
}

void UITest::Put(const std::string& rel, const std::string& text) {
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Resources::RootFolder(), rel), text));
}

void UITest::Tap(engine::Vector2 world) {
  // Down and up each get their own frame, so the interface sees a press and then a release.
  engine::Input::InjectTouchDown(0, ScreenOf(world));
  Step();
  engine::Input::InjectTouchUp(0, ScreenOf(world));
  Step();
}

int UITest::TapsReaching(const engine::GameObject* root, int columns, int rows) {
  int reached = 0;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      // Taps hit cell centres, never the screen's edge: 4 columns give x = 160, 480, 800 and 1120.
      const engine::Vector2 screen{(c + 0.5f) * 1280.0f / columns, (r + 0.5f) * 720.0f / rows};
      engine::InterfaceHit hit;
      if (engine::InterfaceCamera::Raycast(screen, hit) && hit.object->transform()->IsChildOf(root->transform())) ++reached;
    }
  return reached;
}

}  // namespace testsupport
