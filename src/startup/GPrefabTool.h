#pragma once
// The single entry through which the client turns a resource path into an object
// template, a texture or another asset, and makes and destroys instances.
//
// With the asset-bundle manager's local-resources switch on, assets come from the
// resources built into the application (engine::Resources); otherwise from the
// loaded asset bundles, by the naming rule: the bundle of "UI/Textures/Cards/c1"
// is "ui-textures-cards.pack" (unless the patch list's m_DifferentPack names
// another) and the asset inside it "Assets/ResourceData/UI/Textures/Cards/c1.png".
// Every failure is a warning and a null result. Paths that could leave the
// resource root (absolute, "..", "\", NUL) are refused like missing ones.
//
// Stateless; lives until the singleton registry destroys it (order 4).

#include <memory>
#include <string>

#include "core/GLog.h"
#include "core/GSingletoneByClass.h"
#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/TypeName.h"

namespace AssetBundles {
class GBundleLoadAsyncAssetOperation;
}

class GPrefabTool : public GSingletoneByClass<GPrefabTool> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_1, "", true)
 public:
  using Template = std::shared_ptr<engine::ObjectTemplate>;

  static constexpr const char* kDefaultObjectName = "GameObject";

  Template GetPrefab(const std::string& path);
  std::shared_ptr<engine::Asset> GetResource(const std::string& path);
  std::shared_ptr<engine::Texture> GetTexture(const std::string& path, const std::string& format);
  std::shared_ptr<engine::Texture> GetTexture(const std::string& path) { return GetTexture(path, ".png"); }
  // A text asset (raw bytes): in bundle mode the asset path + ".bytes", ".txt" or
  // no extension, the first one the bundle holds; none with a warning.
  std::shared_ptr<engine::TextAsset> GetTextAsset(const std::string& path);
  // Always from the built-in resources (the opening movie uses it).
  std::shared_ptr<engine::AssetRequest> GetAsyncPrefab(const std::string& path);
  // Always from the bundles.
  std::shared_ptr<AssetBundles::GBundleLoadAsyncAssetOperation> GetAsyncAssetPrefab(const std::string& path);

  std::string GetAssetBundleName(const std::string& path, const std::string& fileName, const std::string& ext) const;
  std::string GetAssetName(const std::string& fileName) const;

  // The component T of the template (read from its preview, see ObjectTemplate).
  template <class T>
  T* GetPrefab(const std::string& path);
  template <class T>
  std::shared_ptr<T> GetResource(const std::string& path);

  engine::GameObject* Instantiate(const Template& prefab, engine::Transform* parentObj);
  template <class T>
  T* Instantiate(const Template& prefab, engine::Transform* parentObj);
  // A copy of an engine asset: for a template, a new instance whose component T
  // (or whose game object, for T = GameObject) is returned.
  template <class T>
  T* InstEngineObj(const std::shared_ptr<engine::Asset>& source, engine::Transform* parentObj);

  engine::GameObject* AllocPrefab(const std::string& path, engine::Transform* parentObj);
  template <class T>
  T* AllocPrefab(const std::string& path, engine::Transform* parentObj);

  engine::GameObject* CreateEmptyInstance(engine::Transform* parentObj, const std::string& objectName);
  // Needs no state: callable before the tool exists (the singleton bases use it).
  template <class T>
  static T* CreateInstance(engine::Transform* parentObj, const std::string& objectName);

  void DestroyObj(engine::GameObject* gameObj);

  // Lets templates' {"$asset": path} links load through this tool (bundles too).
  void OnCreateInstance() override;

 private:
  friend class GSingletoneByClass<GPrefabTool>;
  GPrefabTool() = default;
  std::shared_ptr<engine::Asset> Load(const std::string& path, const std::string& ext, engine::AssetKind kind);
  // An asset of a given kind that a template links to.
  std::shared_ptr<engine::Asset> LoadLinked(const std::string& path, engine::AssetKind kind);
  static void WarnGetComponentFail(const char* what, const std::string& path, const std::string& typeName);
};

template <class T>
T* GPrefabTool::GetPrefab(const std::string& path) {
  Template prefab = GetPrefab(path);
  if (!prefab) return nullptr;
  engine::GameObject* preview = prefab->Preview();
  T* comp = preview ? preview->GetComponent<T>() : nullptr;
  if (!comp) WarnGetComponentFail("GPrefabTool.GetPrefab<T> GetComponent fail. {0} {1} ", path, engine::ShortTypeName<T>());
  return comp;
}

template <class T>
std::shared_ptr<T> GPrefabTool::GetResource(const std::string& path) {
  if (path.empty()) {
    GLog::LogWarning("GPrefabTool.GetPrefab path empty.");
    return nullptr;
  }
  auto res = GetResource(path);
  if (!res) {
    GLog::LogWarning("GPrefabTool.GetPrefab fail. {0}", path);
    return nullptr;
  }
  return std::dynamic_pointer_cast<T>(res);
}

template <class T>
T* GPrefabTool::Instantiate(const Template& prefab, engine::Transform* parentObj) {
  engine::GameObject* go = Instantiate(prefab, parentObj);
  if (!go) return nullptr;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return go;
  } else {
    T* comp = go->GetComponent<T>();
    if (!comp) {
      engine::Object::Destroy(go);
      GLog::LogWarning("GPrefabTool.Instantiate<T> GetComponent fail. {0}", engine::ShortTypeName<T>());
    }
    return comp;
  }
}

template <class T>
T* GPrefabTool::InstEngineObj(const std::shared_ptr<engine::Asset>& source, engine::Transform* /*parentObj*/) {
  if (!source) {
    GLog::LogWarning("Instantiate prefab is null");
    return nullptr;
  }
  auto prefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(source);
  if (!prefab) return nullptr;
  engine::GameObject* go = prefab->Instantiate(nullptr);
  if (!go) return nullptr;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return go;
  } else {
    return go->GetComponent<T>();
  }
}

template <class T>
T* GPrefabTool::AllocPrefab(const std::string& path, engine::Transform* parentObj) {
  engine::GameObject* go = AllocPrefab(path, parentObj);
  if (!go) return nullptr;
  T* comp = go->GetComponent<T>();
  if (!comp) {
    engine::Object::Destroy(go);
    WarnGetComponentFail("GPrefabTool.AllocPrefab<T> GetComponent fail. {0} {1} ", path, engine::ShortTypeName<T>());
  }
  return comp;
}

template <class T>
T* GPrefabTool::CreateInstance(engine::Transform* parentObj, const std::string& objectName) {
  engine::GameObject* go = engine::GameObject::Create(objectName.empty() ? engine::ShortTypeName<T>() : objectName, parentObj);
  return go->AddComponent<T>();
}
