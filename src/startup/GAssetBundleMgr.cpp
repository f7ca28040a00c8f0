/*
 * Turns bundle names into loaded bundles and steps the operations in progress. A request goes
 * through LoadAssetBundle, which registers a cached bundle at once or queues a download; Update
 * polls that queue and moves each finished download into the loaded map or the error map. The
 * set-up order matters: the version file first, then the base URL built with the resource version,
 * then the manifest and the patch list, since no bundle download starts without a manifest. The
 * cached and the queued path share the patch page's counters.
 */
#include "startup/GAssetBundleMgr.h"

#include <algorithm>
#include <limits>

#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "startup/GAssetBundleError.h"
#include "startup/GAssetBundleUrl.h"
#include "startup/GLauncherGameMgr.h"

namespace AssetBundles {

GAssetBundleMgr::GAssetBundleMgr() {
  m_LocalAssetBundlePatch = engine::Application::persistentDataPath() + "/Patch/";
}

void GAssetBundleMgr::OnCreateInstance() {
  m_LocalAssetBundlePatch = engine::Application::persistentDataPath() + "/Patch/";
}

void GAssetBundleMgr::NotifyPatchFileName(const std::string& name) const {
  if (GLauncherGameMgr* launcher = GLauncherGameMgr::Get()) launcher->UpdatePatchFileName(name);
}

void GAssetBundleMgr::RecordError(const std::string& name, const std::string& error) {
  m_DownloadingErrors.emplace(name, error);  // the first error stays
}

void GAssetBundleMgr::InitVersionInfoDownloadURL() {
  m_VersionInfoDownloadingURL = GAssetBundleUrl::GetVersionInfoDownloadURL(m_AssetBundlesFolderTarget);
}

// Needs m_ResourceVersion in place first: it goes into the base address that StartBundleDownload
// puts before each bundle name.
void GAssetBundleMgr::InitDownloadURL() {
  m_BaseDownloadingURL = GAssetBundleUrl::GetDownloadURL(m_AssetBundlesFolderTarget, m_ResourceVersion);
}

engine::Routine GAssetBundleMgr::VersionInfo(std::string versionInfoFileName) {
  if (m_TargetResouces) co_return;
  auto op = std::make_shared<GBundleVersionInfoOperation>(this, std::move(versionInfoFileName));
  co_await op->Download();
}

// Has to finish before bundles are requested: while m_AssetBundleManifest is null,
// StartBundleDownload refuses every name and LoadAsset returns null.
engine::Routine GAssetBundleMgr::Initialize(std::string manifestAssetBundleName) {
  if (m_TargetResouces) co_return;
  auto op = std::make_shared<GBundleManifestOperation>(this, std::move(manifestAssetBundleName));
  co_await op->Download();
}

engine::Routine GAssetBundleMgr::PatchInfo() {
  // The local copy is read at the call, before the routine first runs.
  if (!m_TargetResouces) GBundleLocalPathInfoOperation(this, m_PatchInfoFileName).Load();
  bool local = m_TargetResouces;
  // The lambda captures nothing and takes its values as parameters, because those are copied into
  // the routine's frame; captures would live in the closure, which is gone once PatchInfo returns
  // while the routine still runs.
  auto fetch = [](GAssetBundleMgr* self, bool skip) -> engine::Routine {
    if (skip) co_return;
    auto op = std::make_shared<GBundlePatchInfoOperation>(self, self->m_PatchInfoFileName);
    co_await op->Download();
  };
  return fetch(this, local);
}

engine::Routine GAssetBundleMgr::PacthGroup(GAssetBundlePatchInfo::FileGroup group, bool isScene) {
  // A failure does not stop the loop. Its error stays in m_DownloadingErrors, where
  // SaveLocalPatchInfoIfComplete looks before it writes the local list.
  for (const auto& [name, info] : group) {
    if (name.empty()) continue;
    std::shared_ptr<engine::Waitable> op = Pacth(name, info.m_Size, isScene);
    if (op) co_await engine::WaitFor{op};
  }
}

// Static, and asks Get() again after each wait, since the manager may be gone by the time the
// routine resumes; without one the patch ends quietly. The group is taken by value so that the
// iterated copy lives across the waits.
engine::Routine GAssetBundleMgr::PacthGroupOrAsk(GAssetBundlePatchInfo::FileGroup group, bool isScene) {
  for (const auto& [name, info] : group) {
    if (name.empty()) continue;
    for (;;) {
      GAssetBundleMgr* mgr = Get();
      if (!mgr) co_return;
      std::shared_ptr<engine::Waitable> op = mgr->Pacth(name, info.m_Size, isScene);
      if (op) co_await engine::WaitFor{op};
      mgr = Get();
      if (!mgr || !mgr->m_DownloadingErrors.count(name)) break;
      auto answer = GAssetBundleError::OnError(GAssetBundleError::kServerError);
      co_await engine::WaitFor{answer};
      if (answer->quit()) {
        // The application quits after this frame; the patch does not go on.
        for (;;) co_await engine::NextFrame{};
      }
      // A failed bundle keeps its first error until it is asked for anew.
      if ((mgr = Get())) mgr->m_DownloadingErrors.erase(name);
    }
  }
}

// Returns an operation to wait on, never null. A failed download shows up in m_DownloadingErrors,
// not in the return value.
std::shared_ptr<GBundlePatchOperation> GAssetBundleMgr::Pacth(const std::string& assetBundleName, int64_t size,
                                                              bool isScene) {
  auto op = std::make_shared<GBundlePatchOperation>(this, assetBundleName, isScene);
  if (m_TargetResouces) return op;  // nothing to fetch: done at once
  LoadAssetBundle(assetBundleName, size);
  // Loaded already (or served from the cache in this call): the operation has
  // seen its bundle, even if another patch of it unloads the bundle first.
  std::optional<std::string> error;
  op->m_Request = GetLoadedAssetBundle(assetBundleName, error);
  AddProgressOperations(op);
  return op;
}

std::shared_ptr<engine::BundleDownload> GAssetBundleMgr::StartBundleDownload(const std::string& name, int64_t fileSize,
                                                                            std::string& error) const {
  if (!GAssetBundlePatchInfo::IsValidBundleName(name) || !m_AssetBundleManifest) {
    error = GFormat::Format("{0} is not a valid asset bundle.", name);
    return nullptr;
  }
  engine::Hash128 hash = m_AssetBundleManifest->GetAssetBundleHash(name);
  if (!hash.isValid()) {
    error = GFormat::Format("{0} is not a valid asset bundle.", name);
    return nullptr;
  }
  int64_t expected = fileSize;
  // A size given by the caller wins; with 0 or less the patch list's size is used. LoadAsset
  // passes 0, so a bundle listed with 2048 bytes is expected to have 2048, while an unlisted one
  // goes out with 0.
  if (const GFileInfo* listed = m_PatchInfo.FindAny(name)) {
    if (expected <= 0) expected = listed->m_Size;
    // A listed entry without a hash skips this comparison; otherwise list and manifest must agree,
    // or nothing is downloaded.
    if (!listed->m_Hash.empty() && listed->GetHash() != hash) {
      error = GFormat::Format("Failed downloading bundle {0} from {1}: {2}", name, m_BaseDownloadingURL + name,
                              "the patch list's hash differs from the manifest's");
      return nullptr;
    }
  }
  // Negative sizes become 0 before the cast, which would turn them into huge unsigned numbers.
  return engine::BundleDownload::LoadFromCacheOrDownload(m_BaseDownloadingURL + name, hash,
                                                         expected > 0 ? static_cast<uint64_t>(expected) : 0);
}

bool GAssetBundleMgr::LoadAssetBundle(const std::string& assetBundleName, int64_t fileSize) {
  if (assetBundleName.empty()) return true;
  if (m_TargetResouces) return true;
  if (IsLoadedAssetBundle(assetBundleName)) return true;
  // One queue entry per name: Update finds entries by name when it removes them, and a second one
  // would fetch the same bundle twice.
  for (const auto& [n, r] : m_DownloadingWWWs)
    if (n == assetBundleName) return true;
  std::string error;
  auto download = StartBundleDownload(assetBundleName, fileSize, error);
  if (!download) {
    RecordError(assetBundleName, error);
    return true;
  }
  if (!download->isDone()) {
    // Keeps the caller's size, not the one StartBundleDownload worked out. Update counts with it,
    // so a request made with 0 raises the count of bundles but not of bytes.
    m_DownloadingWWWs.emplace_back(assetBundleName, RequestWWW{download, assetBundleName, fileSize});
    return false;
  }
  // Served from the cache in this call.
  if (auto bundle = download->assetBundle()) {
    bundle->SetName(assetBundleName);
    AddLoadedAssetBundle(assetBundleName, bundle);
    NotifyPatchFileName(assetBundleName);
  } else {
    RecordError(assetBundleName, GFormat::Format("{0} is not a valid asset bundle.", assetBundleName));
  }
  m_PatchComplateSize += static_cast<int64_t>(download->bytesDownloaded());
  m_PatchComplateCount += 1;
  download->Dispose();
  return false;
}

std::shared_ptr<engine::Asset> GAssetBundleMgr::LoadAsset(const std::string& assetBundleName,
                                                          const std::string& assetName, engine::AssetKind type) {
  if (!m_AssetBundleManifest) {
    GLog::LogError("Please initialize AssetBundleManifest by calling GAssetBundleMgr.Initialize()");
    return nullptr;
  }
  GBundleLoadAssetOperation op(this, assetBundleName, assetName, type);
  // Nothing is waited for: a bundle whose download merely starts here is registered by a later
  // Update, too late for the op.Load() below.
  LoadAssetBundle(assetBundleName, 0);
  if (op.Load()) return op.GetAssetObject();
  return nullptr;
}

std::shared_ptr<GBundleLoadAsyncAssetOperation> GAssetBundleMgr::LoadAsyncAsset(const std::string& assetBundleName,
                                                                                 const std::string& assetName,
                                                                                 engine::AssetKind type) {
  if (!m_AssetBundleManifest) {
    GLog::LogError("Please initialize AssetBundleManifest by calling GAssetBundleMgr.Initialize()");
    return nullptr;
  }
  auto op = std::make_shared<GBundleLoadAsyncAssetOperation>(this, assetBundleName, assetName, type);
  LoadAssetBundle(assetBundleName, 0);
  AddProgressOperations(op);
  return op;
}

engine::Routine GAssetBundleMgr::LoadLevel(std::string assetBundleName, std::string levelName, bool isAdditive) {
  auto op = std::make_shared<GBundleLoadLevelOperation>(this, std::move(assetBundleName), std::move(levelName), isAdditive);
  co_await op->Download();
}

std::shared_ptr<engine::AssetBundle> GAssetBundleMgr::GetLoadedAssetBundle(const std::string& name,
                                                                           std::optional<std::string>& error) const {
  // A recorded error hides even a loaded bundle. Null without an error therefore means not loaded,
  // perhaps still downloading; null with an error means it failed.
  if (auto it = m_DownloadingErrors.find(name); it != m_DownloadingErrors.end()) {
    error = it->second;
    return nullptr;
  }
  error.reset();
  auto it = m_LoadedAssetBundles.find(name);
  return it == m_LoadedAssetBundles.end() ? nullptr : it->second;
}

void GAssetBundleMgr::AddLoadedAssetBundle(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle) {
  if (!bundle) return;
  // A name already there keeps its first bundle.
  if (m_LoadedAssetBundles.emplace(name, std::move(bundle)).second) ++s_LoadedBundleSetVersion;
}

void GAssetBundleMgr::UnloadAssetBundle(const std::string& name) {
  std::optional<std::string> error;
  auto bundle = GetLoadedAssetBundle(name, error);
  if (!bundle) return;
  bundle->Unload(false);
  m_LoadedAssetBundles.erase(name);
  ++s_LoadedBundleSetVersion;
}

// Empties the loaded map only: queued downloads go on and may register their bundles afterwards,
// and recorded errors stay.
void GAssetBundleMgr::Clear() {
  for (auto& [n, b] : m_LoadedAssetBundles) b->Unload(true);
  m_LoadedAssetBundles.clear();
  ++s_LoadedBundleSetVersion;
}

std::string GAssetBundleMgr::GetDifferentPackName(const std::string& key) const {
  return m_HasPatchInfo ? m_PatchInfo.GetDifferentPack(key) : std::string();
}

const GFileInfo* GAssetBundleMgr::GetLocalPathInfo(const std::string& assetBundleName) const {
  return m_LocalPatchInfo.FindInContentGroups(assetBundleName);
}

bool GAssetBundleMgr::JsonSerialize(const GAssetBundlePatchInfo& patchInfo) {
  if (!engine::File::CreateDirectories(m_LocalAssetBundlePatch) ||
      !engine::File::WriteAllBytesAtomic(m_LocalAssetBundlePatch + m_PatchInfoFileName, patchInfo.ToJson())) {
    GLog::LogWarning("cannot write the local patch list {0}", m_LocalAssetBundlePatch + m_PatchInfoFileName);
    return false;
  }
  return true;
}

bool GAssetBundleMgr::SaveLocalAssetBundle(const std::string& bytes, const std::string& fileName) {
  if (!GAssetBundlePatchInfo::IsValidBundleName(fileName)) {
    GLog::LogWarning("refused to save a local file named {0}", fileName);
    return false;
  }
  return engine::File::CreateDirectories(m_LocalAssetBundlePatch) &&
         engine::File::WriteAllBytesAtomic(m_LocalAssetBundlePatch + fileName, bytes);
}

bool GAssetBundleMgr::SaveLocalPatchInfoIfComplete() {
  const GAssetBundlePatchInfo::FileGroup* groups[] = {&m_PatchInfo.m_MDB, &m_PatchInfo.m_Resource, &m_PatchInfo.m_Stage,
                                                      &m_PatchInfo.m_Lobby};
  std::vector<std::string> failed;
  for (const auto* g : groups)
    for (const auto& [n, info] : *g)
      if (m_DownloadingErrors.count(n)) failed.push_back(n);
  if (!failed.empty()) {
    std::string names;
    for (const auto& n : failed) names += (names.empty() ? "" : ", ") + n;
    GLog::LogWarning("local patch list not saved: {0} bundle(s) failed: {1}", static_cast<int32_t>(failed.size()), names);
    return false;
  }
  // Only the file changes: m_LocalPatchInfo keeps what was read earlier, so GetChangedBundles
  // still compares against the old entries.
  return JsonSerialize(m_PatchInfo);
}

std::vector<GChangedBundle> GAssetBundleMgr::GetChangedBundles(int64_t& downloadSize) const {
  std::vector<GChangedBundle> out;
  downloadSize = 0;
  auto scan = [&](const GAssetBundlePatchInfo::FileGroup& group, bool isScene, bool isLobby) {
    for (const auto& [name, info] : group) {
      const GFileInfo* local = GetLocalPathInfo(name);
      bool changed = local == nullptr;
      if (!changed) {
        // The local list is compared with the manifest, not with the downloaded list. Without a
        // manifest the default hash stands in, so a local entry with another hash counts as
        // changed.
        engine::Hash128 current = m_AssetBundleManifest ? m_AssetBundleManifest->GetAssetBundleHash(name) : engine::Hash128();
        changed = current != local->GetHash();
      }
      if (!changed) continue;
      out.push_back({name, info, isScene, isLobby});
      // Sizes come from the server: a sum beyond the range stays at its end.
      if (__builtin_add_overflow(downloadSize, info.m_Size, &downloadSize)) downloadSize = std::numeric_limits<int64_t>::max();
    }
  };
  scan(m_PatchInfo.m_Resource, false, false);
  scan(m_PatchInfo.m_Stage, true, false);
  scan(m_PatchInfo.m_Lobby, false, true);
  return out;
}

float GAssetBundleMgr::GetPatchProcess() const {
  if (m_PatchTotalSize <= 0) return 0.0f;
  double p = static_cast<double>(m_PatchProcessSize) / static_cast<double>(m_PatchTotalSize);
  // Holds counts beyond the total at the end: 50 of 200 gives 0.25, 260 of 200 gives 1.
  return static_cast<float>(std::clamp(p, 0.0, 1.0));
}

void GAssetBundleMgr::OnStartPatch() {
  m_PatchComplateSize = 0;
  m_PatchComplateCount = 0;
}

// Replaces the value rather than adding to it: with 300 bytes complete and 50 of the current file
// it becomes 350, and the next call starts from 300 again.
void GAssetBundleMgr::UpdatePatchProcess(int64_t size) { m_PatchProcessSize = m_PatchComplateSize + size; }

void GAssetBundleMgr::OnDownloadComplete(int64_t size) {
  m_PatchComplateSize += size;
  m_PatchComplateCount += 1;
}

engine::Routine GAssetBundleMgr::PullFileTest() {
  // The names are copied first because the routine waits between them, and m_PatchInfo could
  // change during a wait.
  std::vector<std::string> names;
  for (const auto& [n, info] : m_PatchInfo.m_Resource)
    if (!n.empty()) names.push_back(n);
  for (const auto& n : names) {
    StartCoroutine(AssetTest(n));
    co_await engine::WaitForSeconds{0.1f};
    co_await engine::WaitForSeconds{0.1f};
  }
}

engine::Routine GAssetBundleMgr::AssetTest(std::string /*name*/) { co_await engine::NextFrame{}; }

// Downloads are handled before operations, so that an operation stepped in this frame can already
// find a bundle or an error that arrived in it.
void GAssetBundleMgr::Update() {
  // Finished names are collected and removed after the loop, as erasing from the vector inside it
  // would invalidate the iteration.
  std::vector<std::string> done;
  for (auto& [name, request] : m_DownloadingWWWs) {
    auto& www = request.www;
    if (www->isDone() && !www->error().empty()) {
      RecordError(name, GFormat::Format("Failed downloading bundle {0} from {1}: {2}", name, www->url(), www->error()));
      done.push_back(name);
      continue;
    }
    NotifyPatchFileName(request.AssetBundleName);
    // Complete bytes plus the share of this file: 1000 complete and half of 400 gives 1200. Each
    // entry overwrites the value, so with several downloads the last one handled sets it.
    m_PatchProcessSize = m_PatchComplateSize + static_cast<int64_t>(static_cast<float>(request.FileSize) * www->progress());
    if (www->isDone()) {
      if (auto bundle = www->assetBundle()) {
        bundle->SetName(name);
        AddLoadedAssetBundle(name, bundle);
        m_PatchComplateSize += request.FileSize;
        m_PatchComplateCount += 1;
        NotifyPatchFileName(request.AssetBundleName);
      } else {
        RecordError(name, GFormat::Format("{0} is not a valid asset bundle.", name));
      }
      done.push_back(name);
    }
  }
  for (const auto& name : done) {
    auto it = std::find_if(m_DownloadingWWWs.begin(), m_DownloadingWWWs.end(), [&](const auto& e) { return e.first == name; });
    if (it == m_DownloadingWWWs.end()) continue;
    it->second.www->Dispose();
    m_DownloadingWWWs.erase(it);
  }
  // Operations may add operations while they update: walk by index.
  for (size_t i = 0; i < m_InProgressOperations.size();) {
    // A copy, not a reference: an operation added during op->Update() can reallocate the vector
    // and would leave a reference to its element dangling.
    auto op = m_InProgressOperations[i];
    // True means still running. When one ends, i stays: with A, B, C and B done at 1, C moves to 1
    // and is stepped next, in the same frame.
    if (op->Update()) ++i;
    else m_InProgressOperations.erase(m_InProgressOperations.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace AssetBundles
