// Scene files from a damaged bundle or data folder: loaded by name through the
// engine's scene provider (read, checked, and built with the client's component
// types), run for two frames, and left for an empty scene, which destroys
// whatever the file built.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "support/FuzzSupport.h"

// Seeds: the sample scenes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::WriteSeedsWhenAsked(*argc, *argv, [](std::vector<std::string>& seeds) {
    for (const char* folder : {SAMPLE_SCENES, SAMPLE_CONTENT_SCENES}) {
      std::error_code ec;
      for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".scene") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    }
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& e = fuzzsupport::Engine();
  static const std::string file = [] {
    std::filesystem::create_directories(fuzzsupport::DataPath() + "/Scenes");
    fuzzsupport::Engine().scenes().RegisterBuilder("FuzzEmpty", [](engine::Scene&) {});
    return fuzzsupport::DataPath() + "/Scenes/Fuzz.scene";
  }();
  fuzzsupport::WriteFile(file, fuzzsupport::Text(data, size));
  if (e.scenes().LoadScene("Fuzz")) {
    e.Step(1.0f / 30.0f);
    e.Step(1.0f / 30.0f);
  }
  FUZZ_CHECK(e.scenes().LoadScene("FuzzEmpty"), "the empty scene does not load");
  e.Step(1.0f / 30.0f);
  return 0;
}
