/*
 * Copies the sample field's scene and navigation mesh into the engine's data folder, then loads
 * the scene on top of those already loaded. The files, layers and component types are all in place
 * before LoadScene runs.
 */
#include "support/SampleField.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "world/FieldComponentTypes.h"
#include "world/GFieldLayers.h"

namespace testsupport {

std::string SampleFieldNavPath() { return SAMPLE_FIELD_NAV; }

bool LoadSampleField() {
  namespace fs = std::filesystem;
  const fs::path data = engine::Application::dataPath();
  std::error_code ec;
  // Folder errors are not checked here, because a missing folder makes the copy below fail.
  fs::create_directories(data / "Scenes", ec);
  fs::create_directories(data / "Resources" / "Nav", ec);
  fs::copy_file(fs::path(CLIENT_DATA_DIR) / "Scenes" / "Field_Sample.scene", data / "Scenes" / "Field_Sample.scene",
                fs::copy_options::overwrite_existing, ec);
  EXPECT_FALSE(ec) << "the sample field's scene: " << ec.message();
  if (ec) return false;
  fs::copy_file(SampleFieldNavPath(), data / "Resources" / "Nav" / "Field_Sample.bytes",
                fs::copy_options::overwrite_existing, ec);
  EXPECT_FALSE(ec) << "the sample field's navigation mesh: " << ec.message();
  if (ec) return false;
  GFieldLayers::Register();
  RegisterFieldComponentTypes();
  engine::Engine* e = engine::Engine::Current();
  // Without a current engine this counts as not loaded, so the test fails instead of dereferencing
  // null.
  const bool loaded = e && e->scenes().LoadScene("Field_Sample", engine::LoadSceneMode::Additive);
  EXPECT_TRUE(loaded) << "the sample field's scene does not load";
  return loaded;
}

}  // namespace testsupport
