/*
 * Resolves a resource path to an asset and makes or destroys instances from templates. The
 * synchronous getters check for an empty path, go through Load, which picks the source anew on
 * each call, then cast the result and warn when nothing fitting came back. The two asynchronous
 * getters bypass Load and the local-resources switch, so each does its own path check. Links
 * inside templates reach the same getters through the loader that OnCreateInstance installs.
 */
#include "startup/GPrefabTool.h"

#include "engine/AsciiText.h"

#include <algorithm>
#include <cctype>

#include "engine/Resources.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"

namespace {
// A missing manager counts as local, so code that sees false here may use the manager without a
// null check, as Load does.
bool UseLocalResources() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  return !mgr || mgr->m_TargetResouces;
}
}  // namespace

void GPrefabTool::OnCreateInstance() {
  RegisterStartupComponentTypes();
  engine::ObjectTemplate::SetAssetLoader([](const std::string& path, engine::AssetKind kind) -> std::shared_ptr<engine::Asset> {
    // The tool is looked up on each call instead of captured, so the installed loader holds no
    // pointer to it, and a link asked for while there is no tool resolves to null.
    GPrefabTool* tool = GPrefabTool::Get();
    if (!tool) return nullptr;
    switch (kind) {
      case engine::AssetKind::ObjectTemplate: return tool->GetPrefab(path);
      case engine::AssetKind::Texture: return tool->GetTexture(path);
      case engine::AssetKind::Text: return tool->GetTextAsset(path);
      case engine::AssetKind::Any: return tool->GetResource(path);
      // Kinds without a getter of their own are found by trying the extensions that belong to the
      // kind.
      default: return tool->LoadLinked(path, kind);
    }
  });
}

void GPrefabTool::WarnGetComponentFail(const char* what, const std::string& path, const std::string& typeName) {
  GLog::LogWarning(what, path, typeName);
}

// The bundle is named after the folder, not the file: for "Sound/Bgm/Town" and ".pack" the part
// before the last slash, "Sound/Bgm", becomes "Sound-Bgm" and then "sound-bgm.pack". A path
// without a slash is its own bundle name, so "Town" gives "town.pack".
std::string GPrefabTool::GetAssetBundleName(const std::string& path, const std::string& fileName,
                                            const std::string& ext) const {
  if (auto* mgr = AssetBundles::GAssetBundleMgr::Get()) {
    // Looked up with the extension included, so files that differ only in extension can be placed
    // separately. The name found is used in its own case; only the derived one is lowered.
    std::string different = mgr->GetDifferentPackName(fileName);
    if (!different.empty()) return different + ext;
  }
  std::string name;
  size_t slash = path.rfind('/');
  if (slash != std::string::npos) {
    name = path.substr(0, slash);
    std::replace(name.begin(), name.end(), '/', '-');
  } else {
    name = path;
  }
  return engine::ascii::ToLower(name) + ext;
}

std::string GPrefabTool::GetAssetName(const std::string& fileName) const { return "Assets/ResourceData/" + fileName; }

// Returns null without a warning, so callers can probe several extensions and report once. The
// extension matters in bundle mode only; the built-in resources get the bare path and the kind.
std::shared_ptr<engine::Asset> GPrefabTool::Load(const std::string& path, const std::string& ext, engine::AssetKind kind) {
  // Paths come from data; none may leave the resource root.
  if (!engine::Resources::IsValidPath(path)) return nullptr;
  if (UseLocalResources()) return engine::Resources::Load(path, kind);
  std::string fileName = path + ext;
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  return mgr->LoadAsset(GetAssetBundleName(path, fileName, ".pack"), GetAssetName(fileName), kind);
}

std::shared_ptr<engine::Asset> GPrefabTool::LoadLinked(const std::string& path, engine::AssetKind kind) {
  // A sound or text named by a template: the file of its kind, whatever else
  // shares its path (a sound template beside its clip, say).
  for (const std::string& ext : engine::Resources::ExtensionsFor(kind)) {
    if (auto asset = Load(path, ext, kind)) return asset;
    if (UseLocalResources()) break;  // the built-in resources try every extension at once
  }
  GLog::LogWarning("GPrefabTool.GetPrefab fail. {0}", path);
  return nullptr;
}

GPrefabTool::Template GPrefabTool::GetPrefab(const std::string& path) {
  if (path.empty()) {
    GLog::LogWarning("GPrefabTool.GetPrefab path empty.");
    return nullptr;
  }
  // An asset of another type fails the cast and is treated like a missing one.
  auto prefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(Load(path, ".prefab", engine::AssetKind::ObjectTemplate));
  if (!prefab) GLog::LogWarning("GPrefabTool.GetPrefab fail. {0}", path);
  return prefab;
}

std::shared_ptr<engine::Asset> GPrefabTool::GetResource(const std::string& path) {
  if (path.empty()) {
    GLog::LogWarning("GPrefabTool.GetPrefab path empty.");
    return nullptr;
  }
  // The kind is left open, but in bundle mode the file asked for is still the one ending in
  // ".prefab".
  auto res = Load(path, ".prefab", engine::AssetKind::Any);
  if (!res) GLog::LogWarning("GPrefabTool.GetPrefab fail. {0}", path);
  return res;
}

std::shared_ptr<engine::Texture> GPrefabTool::GetTexture(const std::string& path, const std::string& format) {
  if (path.empty()) {
    GLog::LogWarning("GPrefabTool.GetPrefab path empty.");
    return nullptr;
  }
  // The format is appended to the path as it stands, so it must carry its dot, as ".png" does.
  auto tex = std::dynamic_pointer_cast<engine::Texture>(Load(path, format, engine::AssetKind::Texture));
  if (!tex) GLog::LogWarning("GPrefabTool.GetTexture fail. {0}", path);
  return tex;
}

std::shared_ptr<engine::TextAsset> GPrefabTool::GetTextAsset(const std::string& path) {
  if (path.empty()) {
    GLog::LogWarning("GPrefabTool.GetPrefab path empty.");
    return nullptr;
  }
  std::shared_ptr<engine::TextAsset> text;
  if (UseLocalResources()) {
    text = std::dynamic_pointer_cast<engine::TextAsset>(Load(path, "", engine::AssetKind::Text));
  } else {
    // The order decides when several exist: "a.bytes" hides "a.txt", and the bare name comes last.
    for (const char* ext : {".bytes", ".txt", ""}) {
      text = std::dynamic_pointer_cast<engine::TextAsset>(Load(path, ext, engine::AssetKind::Text));
      if (text) break;
    }
  }
  if (!text) GLog::LogWarning("GPrefabTool.GetPrefab fail. {0}", path);
  return text;
}

std::shared_ptr<engine::AssetRequest> GPrefabTool::GetAsyncPrefab(const std::string& path) {
  if (path.empty()) {
    GLog::LogWarning("GPrefabTool.GetAsyncPrefab path empty.");
    return nullptr;
  }
  if (!engine::Resources::IsValidPath(path)) {
    GLog::LogWarning("GPrefabTool.GetAsyncPrefab fail. {0}", path);
    return nullptr;
  }
  return engine::Resources::LoadAsync(path, engine::AssetKind::Any);
}

std::shared_ptr<AssetBundles::GBundleLoadAsyncAssetOperation> GPrefabTool::GetAsyncAssetPrefab(const std::string& path) {
  if (path.empty()) {
    GLog::LogWarning("GPrefabTool.GetAsyncPrefab path empty.");
    return nullptr;
  }
  // Stays null for a refused path, a missing manager or a request that yields no operation, so the
  // single warning below covers all three.
  std::shared_ptr<AssetBundles::GBundleLoadAsyncAssetOperation> op;
  if (engine::Resources::IsValidPath(path)) {
    if (auto* mgr = AssetBundles::GAssetBundleMgr::Get()) {
      std::string fileName = path + ".prefab";
      op = mgr->LoadAsyncAsset(GetAssetBundleName(path, fileName, ".pack"), GetAssetName(fileName),
                               engine::AssetKind::ObjectTemplate);
    }
  }
  if (!op) GLog::LogWarning("GPrefabTool.GetAsyncPrefab fail. {0}", path);
  return op;
}

engine::GameObject* GPrefabTool::Instantiate(const Template& prefab, engine::Transform* parentObj) {
  if (!prefab) {
    GLog::LogWarning("Instantiate prefab is null");
    return nullptr;
  }
  return prefab->Instantiate(parentObj);
}

engine::GameObject* GPrefabTool::AllocPrefab(const std::string& path, engine::Transform* parentObj) {
  Template prefab = GetPrefab(path);
  // GetPrefab has warned already; returning here avoids a second warning from Instantiate.
  if (!prefab) return nullptr;
  return Instantiate(prefab, parentObj);
}

engine::GameObject* GPrefabTool::CreateEmptyInstance(engine::Transform* parentObj, const std::string& objectName) {
  return engine::GameObject::Create(objectName.empty() ? kDefaultObjectName : objectName, parentObj);
}

// Null and objects already being destroyed are ignored, so callers need not check either.
void GPrefabTool::DestroyObj(engine::GameObject* gameObj) {
  if (gameObj && !gameObj->IsDestroying()) engine::Object::Destroy(gameObj);
}
