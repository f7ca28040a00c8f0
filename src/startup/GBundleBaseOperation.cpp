/*
 * Carries out the asset-bundle manager's longer jobs: fetching and applying server files,
 * following bundle patches, and loading assets and scenes. Results of the file fetches go into the
 * manager's fields, and later steps read them from there. The version file must therefore come
 * first, because it sets the base address from which the manifest and patch list are fetched. Jobs
 * that wait on bundles poll the manager through GetLoadedAssetBundle, and each step asks for its
 * owner again because the manager can go away between frames.
 */
#include "startup/GBundleBaseOperation.h"

#include <pugixml.hpp>

#include <charconv>

#include "core/GLog.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "engine/WebRequest.h"
#include "startup/GAssetBundleError.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GAssetBundleUrl.h"

namespace AssetBundles {

// ---- base -------------------------------------------------------------------

GBundleBaseOperation::GBundleBaseOperation(GAssetBundleMgr* owner, std::string assetBundleName)
    : m_AssetBundleName(std::move(assetBundleName)), m_Owner(owner) {}

// Null both after the manager is gone and while it is being destroyed, so callers never start work
// on a dying manager. Ask again after each co_await rather than keeping the old pointer.
GAssetBundleMgr* GBundleBaseOperation::Owner() const {
  GAssetBundleMgr* m = m_Owner.Get();
  return (m && !m->IsDestroying()) ? m : nullptr;
}

engine::Routine GBundleBaseOperation::Download() { co_await engine::NextFrame{}; }

// ---- patch-server files -----------------------------------------------------

engine::Routine GBundleFileFetchOperation::Download() {
  // Each pass is one attempt, and the address is built anew for it. The loop is left when Apply
  // succeeds or the owner is gone; applied() tells these two endings apart.
  for (;;) {
    if (!Owner()) co_return;
    std::string url = Url();
    // No deadline, as for the bundles: the read time-out ends a stalled one.
    engine::HttpRequest http;
    http.url = url;
    http.deadlineSeconds = 0;
    http.maxBodyBytes = kMaxServerFileBytes;
    auto request = engine::WebRequest::Send(std::move(http));
    co_await engine::WaitFor{request};
    // The manager may have ended while the request ran, and the Apply methods use it without a
    // null check.
    if (!Owner()) co_return;
    std::string why = request->error();
    // An empty reason means that the transfer itself worked. Apply may then fill in a reason of
    // its own, so both kinds of failure share the warning and dialog below.
    if (why.empty()) {
      if (Apply(request->response().body, why)) {
        m_applied = true;
        co_return;
      }
    }
    GLog::LogWarning("{0}: {1}", url, why);
    auto answer = GAssetBundleError::OnError(GAssetBundleError::kServerError);
    co_await engine::WaitFor{answer};
    if (answer->quit()) {
      // The application quits after this frame; the chain does not go on.
      for (;;) co_await engine::NextFrame{};
    }
  }
}

std::string GBundleVersionInfoOperation::Url() const {
  GAssetBundleMgr* m = Owner();
  return m ? m->m_VersionInfoDownloadingURL + m_AssetBundleName : std::string();
}

// The base address depends on the resource version that ReadXML has just stored, so the two steps
// can't be swapped. Owner() is not null here, since ReadXML succeeds only with an owner and
// nothing waits in between.
bool GBundleVersionInfoOperation::Apply(const std::string& bytes, std::string& why) {
  if (!ReadXML(bytes, why)) return false;
  GAssetBundleMgr* m = Owner();
  m->m_BaseDownloadingURL = GAssetBundleUrl::GetDownloadURL(m->m_AssetBundlesFolderTarget, m->m_ResourceVersion);
  return true;
}

// Values are gathered in a local struct and copied to the manager at the end, so a refused file
// changes none of them.
bool GBundleVersionInfoOperation::ReadXML(const std::string& data, std::string& why) {
  GAssetBundleMgr* m = Owner();
  if (!m) return false;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(data.data(), data.size());
  if (!parsed) {
    why = std::string("version file is not XML: ") + parsed.description();
    return false;
  }
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "VersionInfo") {
    why = "version file has no VersionInfo root";
    return false;
  }
  struct Values {
    std::string client, resource, package, checkMessage;
    int32_t check = 0;
  } v;
  // Each child element overwrites the values of the one before: the last wins.
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    // Skips comments and text between the elements, which would otherwise overwrite the values
    // with empty ones.
    if (child.type() != pugi::node_element) continue;
    // A missing attribute reads as empty text, not as an error.
    v.client = child.attribute("ClientVersion").as_string();
    v.resource = child.attribute("ResourceVersion").as_string();
    v.package = child.attribute("PackageUrl").as_string();
    v.checkMessage = child.attribute("ServerCheckMessage").as_string();
    std::string check = child.attribute("ServerCheck").as_string();
    // Clears the number of an earlier element, so that an element without ServerCheck counts as 0.
    v.check = 0;
    if (!check.empty()) {
      auto [end, ec] = std::from_chars(check.data(), check.data() + check.size(), v.check);
      // The whole text must be the number: "1" passes, while "1a" stops early at the "a" and " 1"
      // fails at the space.
      if (ec != std::errc() || end != check.data() + check.size()) {
        why = "ServerCheck is not a number: " + check;
        return false;
      }
    }
  }
  // The resource version becomes a folder of every later address: one plain
  // name, nothing that could walk to another folder or end the path.
  if (!v.resource.empty() && !GAssetBundlePatchInfo::IsValidBundleName(v.resource)) {
    why = "ResourceVersion is not a plain folder name: " + v.resource;
    return false;
  }
  m->m_ClientVersion = v.client;
  m->m_ResourceVersion = v.resource;
  m->m_PackageUrl = v.package;
  m->m_ServerCheck = v.check;
  m->m_ServerCheckMessage = v.checkMessage;
  return true;
}

GBundleManifestOperation::GBundleManifestOperation(GAssetBundleMgr* owner, std::string assetBundleName)
    : GBundleFileFetchOperation(owner, std::move(assetBundleName)) {}

std::string GBundleManifestOperation::Url() const {
  GAssetBundleMgr* m = Owner();
  return m ? m->m_BaseDownloadingURL + m_AssetBundleName : std::string();
}

// The manager's manifest is replaced only once the new one has been loaded, so a failed attempt
// keeps the earlier one.
bool GBundleManifestOperation::Apply(const std::string& bytes, std::string& why) {
  auto bundle = engine::AssetBundle::LoadFromMemory(bytes, &why);
  if (!bundle) return false;
  auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>(m_AssetName);
  bundle->Unload(false);  // the manifest object stays
  if (!manifest) {
    why = "the manifest bundle holds no " + m_AssetName;
    return false;
  }
  Owner()->m_AssetBundleManifest = std::move(manifest);
  return true;
}

// Returns false only when the manager is gone. A missing or unreadable file is a normal case that
// ends with an empty list and true.
bool GBundleLocalPathInfoOperation::Load() {
  GAssetBundleMgr* m = Owner();
  if (!m) return false;
  std::string file = m->m_LocalAssetBundlePatch + m_AssetBundleName;
  // Reset before the existence check, so that a missing file can't leave the entries of an earlier
  // load behind.
  m->m_LocalPatchInfo = GAssetBundlePatchInfo();
  if (!engine::File::Exists(file)) return true;
  auto text = engine::File::ReadAllBytes(file);
  // This default is the reason logged when the read gives no bytes; FromJson replaces it when the
  // text is at fault.
  std::string why = "cannot read the file";
  if (!text || !GAssetBundlePatchInfo::FromJson(*text, m->m_LocalPatchInfo, &why)) {
    // Counts as absent: every bundle is compared as changed.
    GLog::LogWarning("local patch list {0} is unreadable ({1}); treated as absent", file, why);
    m->m_LocalPatchInfo = GAssetBundlePatchInfo();
  }
  return true;
}

std::string GBundlePatchInfoOperation::Url() const {
  GAssetBundleMgr* m = Owner();
  return m ? m->m_BaseDownloadingURL + m_AssetBundleName : std::string();
}

// The flag is set only after a full read. FromJson leaves the manager's list alone on failure, so
// a bad answer neither clears it nor marks it as present.
bool GBundlePatchInfoOperation::Apply(const std::string& bytes, std::string& why) {
  GAssetBundleMgr* m = Owner();
  if (!GAssetBundlePatchInfo::FromJson(bytes, m->m_PatchInfo, &why)) return false;
  m->m_HasPatchInfo = true;
  return true;
}

// ---- patch ------------------------------------------------------------------

GBundlePatchOperation::GBundlePatchOperation(GAssetBundleMgr* owner, std::string assetBundleName, bool isScene)
    : GBundleBaseOperation(owner, std::move(assetBundleName)), m_IsScene(isScene) {}

bool GBundlePatchOperation::Update() {
  GAssetBundleMgr* m = Owner();
  if (!m) return false;
  // A bundle once seen stays seen (another patch of a scene bundle unloads it).
  if (auto bundle = m->GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError)) m_Request = std::move(bundle);
  // True keeps the operation in the manager's list, so it is polled until a bundle has been seen.
  // An error takes it out after one log line.
  if (!m_DownloadingError) return m_Request == nullptr;
  if (!m_reported) {
    GLog::LogError("{0}", *m_DownloadingError);
    m_reported = true;
  }
  return false;
}

// Has effects although it is const: it may log, unload a scene bundle and set the mutable
// m_reported.
bool GBundlePatchOperation::IsDone() const {
  // m_reported alone is not enough, because Update also sets it when it logs an error, and then
  // m_DownloadingError is set as well. In that case the code below asks the manager again but does
  // not log twice.
  if (m_reported && !m_DownloadingError) return true;  // latched below
  GAssetBundleMgr* m = Owner();
  // With m_TargetResouces set, the operation counts as done without looking for a bundle.
  if (!m || m->m_TargetResouces) return true;
  std::optional<std::string> error;
  auto bundle = m->GetLoadedAssetBundle(m_AssetBundleName, error);
  if (error) {
    if (!m_reported) GLog::LogError("{0}", *error);
    m_reported = true;
    return true;
  }
  // Another patch of the same scene bundle may have unloaded it already; this
  // one has seen it loaded all the same.
  if (!bundle) bundle = m_Request;
  if (!bundle) return false;
  // A scene bundle only had to reach the bundle cache.
  if (m_IsScene && m->IsLoadedAssetBundle(m_AssetBundleName)) m->UnloadAssetBundle(m_AssetBundleName);
  // Latches the result. Without it, a later call could unload a scene bundle that had been loaded
  // again in the meantime.
  m_reported = true;
  return true;
}

// ---- asset loads ------------------------------------------------------------

GBundleLoadAssetOperation::GBundleLoadAssetOperation(GAssetBundleMgr* owner, std::string assetBundleName,
                                                     std::string assetName, engine::AssetKind type)
    : GBundleBaseOperation(owner, std::move(assetBundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

// Works at once and does not wait: false means that the bundle failed or is not loaded yet. True
// means only that the asset was asked for, so GetAssetObject may still give null.
bool GBundleLoadAssetOperation::Load() {
  GAssetBundleMgr* m = Owner();
  if (!m) return false;
  auto bundle = m->GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
  if (m_DownloadingError) {
    GLog::LogWarning("LoadError : pack = {0} prefab = {1}", m_AssetBundleName, m_AssetName);
    GLog::LogWarning("{0}", *m_DownloadingError);
    return false;
  }
  if (!bundle) return false;
  m_Request = bundle->LoadAsset(m_AssetName, m_Type);
  return true;
}

GBundleLoadAsyncAssetOperation::GBundleLoadAsyncAssetOperation(GAssetBundleMgr* owner, std::string assetBundleName,
                                                               std::string assetName, engine::AssetKind type)
    : GBundleBaseOperation(owner, std::move(assetBundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

// Has two phases: it stays in the list while the bundle is missing, then starts the asset request
// and leaves. From then on IsDone follows the request itself.
bool GBundleLoadAsyncAssetOperation::Update() {
  if (m_Request) return false;
  GAssetBundleMgr* m = Owner();
  if (!m) {
    m_failed = true;
    return false;
  }
  auto bundle = m->GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
  if (m_DownloadingError) {
    GLog::LogError("{0}", *m_DownloadingError);
    // Needed because no request will ever exist on this path; without the flag, a routine waiting
    // on IsDone would wait for as long as the manager lives.
    m_failed = true;
    return false;
  }
  if (!bundle) return true;
  m_Request = bundle->LoadAssetAsync(m_AssetName, m_Type);
  return false;
}

bool GBundleLoadAsyncAssetOperation::IsDone() const {
  if (m_Request) return m_Request->IsDone();
  // Still waiting for its bundle unless the bundle failed (or the manager is gone).
  return m_failed || !Owner();
}

std::shared_ptr<engine::Asset> GBundleLoadAsyncAssetOperation::GetAssetObject() const {
  if (!m_Request || !m_Request->IsDone()) return nullptr;
  return m_Request->asset();
}

// ---- scenes -----------------------------------------------------------------

GBundleLoadLevelOperation::GBundleLoadLevelOperation(GAssetBundleMgr* owner, std::string assetBundleName,
                                                     std::string levelName, bool isAdditive)
    : GBundleBaseOperation(owner, std::move(assetBundleName)), m_AssetName(std::move(levelName)), m_IsAdditive(isAdditive) {
  // Dependencies are read once, at construction. If the manifest is not loaded by then, the list
  // stays empty and Download fetches only the scene's own bundle.
  if (owner && owner->m_AssetBundleManifest)
    for (const auto& d : owner->m_AssetBundleManifest->GetAllDependencies(m_AssetBundleName)) SetDependenceAssetBundleName(d);
}

// Fetches the missing bundles one after another, then starts the scene load. A bundle that fails
// is logged and passed over, and the scene load is still attempted.
engine::Routine GBundleLoadLevelOperation::Download() {
  GAssetBundleMgr* m = Owner();
  if (!m) co_return;
  if (!m->m_TargetResouces) {
    // For a scene bundle "a" with dependencies "b" and "c", the order is a, b, c.
    std::vector<std::string> bundles{m_AssetBundleName};
    bundles.insert(bundles.end(), m_LoadDependenceAssetBundleName.begin(), m_LoadDependenceAssetBundleName.end());
    for (const auto& name : bundles) {
      m = Owner();
      if (!m) co_return;
      if (m->IsLoadedAssetBundle(name)) continue;
      std::string error;
      auto download = m->StartBundleDownload(name, 0, error);
      if (!download) {
        GLog::LogWarning("{0}", error);
        continue;
      }
      // Waits only when needed, so a download that is already complete costs no extra wait.
      if (!download->isDone()) co_await engine::WaitFor{download};
      m = Owner();
      if (!m) co_return;
      if (auto bundle = download->assetBundle()) {
        bundle->SetName(name);
        m->AddLoadedAssetBundle(name, bundle);
      } else if (!download->error().empty()) {
        GLog::LogWarning("{0}: {1}", name, download->error());
      }
      // Comes after the bundle has been handed to the manager and the error text has been read, as
      // both are taken from the download.
      download->Dispose();
    }
  }
  if (auto* e = engine::Engine::Current())
    e->scenes().LoadSceneAsync(m_AssetName, m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
  // Set once the load has been started; the routine does not wait for the scene to finish loading,
  // only for one more frame.
  m_sceneLoaded = true;
  co_await engine::NextFrame{};
}

}  // namespace AssetBundles
