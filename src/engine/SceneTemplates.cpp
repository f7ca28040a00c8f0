/*
 * Gives the scene manager a provider that finds a template by scene name and instantiates its
 * roots. Loaded bundles are searched first, in the order listed, then the scene file is read and
 * decoded. Without a template the provider returns false.
 */
#include "engine/SceneTemplates.h"

#include "engine/AssetBundle.h"
#include "engine/Console.h"
#include "engine/File.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace engine {

namespace {

std::shared_ptr<ObjectTemplate> FindSceneTemplate(const std::string& name) {
  // An entry that is not an ObjectTemplate casts to null, so the search moves on to the next
  // bundle.
  for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
    if (auto t = std::dynamic_pointer_cast<ObjectTemplate>(bundle->LoadScene(name))) return t;
  auto file = Resources::FindSceneFile(name);
  if (!file) return nullptr;
  auto bytes = File::ReadAllBytes(*file);
  if (!bytes) return nullptr;
  std::string error;
  auto asset = DecodeAsset(AssetKind::Scene, name, std::move(*bytes), &error);
  // After the warning the null asset casts to null, so an undecodable file ends like an unknown
  // name.
  if (!asset) Console::Warning("scene '" + name + "' cannot be read: " + error);
  return std::dynamic_pointer_cast<ObjectTemplate>(asset);
}

}  // namespace

void InstallSceneTemplateProvider(SceneManager& scenes) {
  scenes.AddProvider([](const std::string& name, Scene&) {
    auto t = FindSceneTemplate(name);
    if (!t) return false;
    t->InstantiateRoots(nullptr);
    return true;
  });
}

}  // namespace engine
