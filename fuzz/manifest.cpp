// The bundle manifest from a hostile patch server: read, every bundle's full
// dependency list walked, written and read again.

#include "engine/AssetBundle.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto first = engine::AssetBundleManifest::Parse(fuzzsupport::Text(data, size), "fuzz", nullptr);
  if (!first) return 0;
  for (const auto& [name, entry] : first->bundles) {
    for (const std::string& d : first->GetAllDependencies(name))
      FUZZ_CHECK(d != name, "a bundle is listed among its own dependencies");
  }
  const std::string written = first->ToJson();
  std::string error;
  auto second = engine::AssetBundleManifest::Parse(written, "fuzz", &error);
  if (!second) fuzzsupport::Fail(__FILE__, __LINE__, "a written manifest does not read: " + error, written);
  FUZZ_CHECK_EQ(second->ToJson(), written, "a manifest read twice differs");
  return 0;
}
