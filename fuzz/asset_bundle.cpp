// Bundle files from a hostile patch server or a damaged cache: a bundle that
// reads is written again from its entries and must read as the same entries;
// then every asset and scene is decoded.

#include "engine/AssetBundle.h"
#include "support/FuzzSupport.h"

namespace {

// Loads the input as a bundle, cuts each entry's bytes out of the raw file by offset and size, and
// gives them to a writer in the same order. The writer's output is loaded in turn and compared
// with the first bundle by position. Decoding comes last and uses the first bundle alone, so a
// round trip that differs is reported before any asset is decoded.
std::string EntryBytes(std::string_view file, const engine::AssetBundle::EntryInfo& e) {
  return std::string(file.substr(static_cast<size_t>(e.offset), static_cast<size_t>(e.size)));
}

}  // namespace

// Seeds: a bundle with an entry of every kind.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::WriteSeedsWhenAsked(*argc, *argv, [](std::vector<std::string>& seeds) {
    engine::AssetBundleWriter w;
    w.Add(engine::AssetKind::ObjectTemplate, "Assets/UI/Popup.prefab", R"({"version": 1, "root": {"name": "Popup"}})");
    w.Add(engine::AssetKind::Text, "Assets/Texts/Notes.bytes", "abc");
    w.Add(engine::AssetKind::Manifest, "AssetBundleManifest",
          R"({"bundles": {"a.pack": {"hash": "0123456789abcdef0123456789abcdef", "dependencies": []}}})");
    w.Add(engine::AssetKind::Scene, "Assets/Maps/Town.scene", R"({"version": 1, "roots": [{"name": "Ground"}]})");
    w.Add(engine::AssetKind::Texture, "Assets/UI/Icon.png", "not really a picture");
    seeds.push_back(w.ToBytes());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Engine();
  const std::string_view file = fuzzsupport::Text(data, size);
  // The bundle gets its own copy, while the view still shows the input for cutting out entries. No
  // error text is asked for, since a file that does not read is an ordinary outcome.
  auto bundle = engine::AssetBundle::LoadFromMemory(std::string(file), nullptr);
  if (!bundle) return 0;

  engine::AssetBundleWriter w;
  for (const auto& e : bundle->entries())
    FUZZ_CHECK(w.Add(e.kind, e.name, EntryBytes(file, e)), "an entry read cannot be written");
  const std::string written = w.ToBytes();
  std::string error;
  auto again = engine::AssetBundle::LoadFromMemory(written, &error);
  if (!again) fuzzsupport::Fail(__FILE__, __LINE__, "a bundle written from a bundle read does not read: " + error);
  // Equal counts make the index below valid for both lists.
  FUZZ_CHECK(again->entries().size() == bundle->entries().size(), "a bundle read twice differs in its entries");
  for (size_t i = 0; i < bundle->entries().size(); ++i) {
    const auto& a = bundle->entries()[i];
    const auto& b = again->entries()[i];
    FUZZ_CHECK(a.kind == b.kind && a.name == b.name, "a bundle read twice differs in an entry");
    // Each entry is cut from its own file: offsets may differ between the two, so only the bytes
    // are compared.
    FUZZ_CHECK_EQ(EntryBytes(written, b), EntryBytes(file, a), "a bundle read twice differs in an entry's bytes");
  }
  again->Unload(true);

  // Results are ignored: an asset that does not decode is no failure here.
  for (const std::string& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
  for (const std::string& scene : bundle->GetAllScenePaths()) bundle->LoadScene(scene);
  bundle->Unload(true);
  return 0;
}
