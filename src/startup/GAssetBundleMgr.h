#pragma once
// The one place through which the client reaches the patch server and its asset
// bundles: the version file's values, the manifest, the downloaded and the local
// patch list, bundle downloads, the loaded bundles by name, asset and scene
// loads out of them and the counters of the patch page.
//
// Lives for the whole run (a component singleton kept across scene loads; main
// thread only). Loaded bundles stay registered until UnloadAssetBundle or
// Clear; the first error recorded for a bundle name stays for the run and every
// later operation on that name reports it. Downloads are verified against the
// manifest's hash and the patch list's size and hash before a bundle is used; a
// mismatch is a download failure. Bundle names must be plain file names
// (GAssetBundlePatchInfo::IsValidBundleName); any other name fails at once.
//
// With the local-resources switch (m_TargetResouces) on, nothing touches the
// network: the fetch routines end at once, patches report done, and scenes come
// from the scenes built into the application.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "engine/AssetBundle.h"
#include "engine/BundleDownload.h"
#include "startup/GAssetBundlePatchInfo.h"
#include "startup/GBundleBaseOperation.h"

namespace AssetBundles {

struct RequestWWW {
  std::shared_ptr<engine::BundleDownload> www;
  std::string AssetBundleName;
  int64_t FileSize = 0;
};

// A bundle the change check found changed.
struct GChangedBundle {
  std::string name;
  GFileInfo info;
  bool isScene = false;  // from m_Stage
  bool isLobby = false;  // from m_Lobby (counted, not fetched by the patch step)
};

class GAssetBundleMgr : public GSingletoneByComponent<GAssetBundleMgr> {
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::AssetLoading;
  GAssetBundleMgr();

  void InitVersionInfoDownloadURL();
  void InitDownloadURL();

  // Routines: fetch and read the version file / the manifest / the patch list.
  engine::Routine VersionInfo(std::string versionInfoFileName);
  engine::Routine Initialize(std::string manifestAssetBundleName);
  // Reads the local copy at once, then returns the routine fetching the server's list.
  engine::Routine PatchInfo();

  std::shared_ptr<GBundlePatchOperation> Pacth(const std::string& assetBundleName, int64_t size, bool isScene);
  // Patches every bundle of the group that has a name, in the group's order,
  // one after another (each waited for until it is done).
  engine::Routine PacthGroup(GAssetBundlePatchInfo::FileGroup group, bool isScene);
  // The same, but a bundle that fails (its download, its size or hash against
  // the patch list, its contents) shows the patch-error dialog before the next
  // one: "Yes" quits, "No" patches that bundle again, as often as asked.
  static engine::Routine PacthGroupOrAsk(GAssetBundlePatchInfo::FileGroup group, bool isScene);
  // True when nothing was started (empty, loaded, downloading, failed at once, or
  // served from the cache in this call).
  bool LoadAssetBundle(const std::string& assetBundleName, int64_t fileSize);

  std::shared_ptr<engine::Asset> LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                                           engine::AssetKind type);
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& assetBundleName, const std::string& assetName) {
    return std::dynamic_pointer_cast<T>(LoadAsset(assetBundleName, assetName, T::kKind));
  }
  std::shared_ptr<GBundleLoadAsyncAssetOperation> LoadAsyncAsset(const std::string& assetBundleName,
                                                                 const std::string& assetName, engine::AssetKind type);
  engine::Routine LoadLevel(std::string assetBundleName, std::string levelName, bool isAdditive);

  std::shared_ptr<engine::AssetBundle> GetLoadedAssetBundle(const std::string& name, std::optional<std::string>& error) const;
  bool IsLoadedAssetBundle(const std::string& name) const { return m_LoadedAssetBundles.count(name) != 0; }
  void AddLoadedAssetBundle(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle);
  void UnloadAssetBundle(const std::string& name);
  void Clear();
  // Changes whenever a bundle is registered or unloaded (Clear included), so
  // that a cache of what was not found knows when to look again.
  static uint64_t LoadedBundleSetVersion() { return s_LoadedBundleSetVersion; }
  void AddProgressOperations(std::shared_ptr<GBundleBaseOperation> op) { m_InProgressOperations.push_back(std::move(op)); }

  std::string GetDifferentPackName(const std::string& key) const;
  const GFileInfo* GetLocalPathInfo(const std::string& assetBundleName) const;
  // Writes the list as the local copy, atomically; false (warning) on failure.
  bool JsonSerialize(const GAssetBundlePatchInfo& patchInfo);
  bool SaveLocalAssetBundle(const std::string& bytes, const std::string& fileName);
  // Writes the downloaded list as the local copy only when no bundle of it has a
  // recorded error, so a failed bundle is fetched again on the next start.
  bool SaveLocalPatchInfoIfComplete();

  // The bundles of m_Resource, m_Stage and m_Lobby of the downloaded list whose
  // local entry is missing or whose manifest hash differs; `downloadSize` is the
  // sum of their sizes.
  std::vector<GChangedBundle> GetChangedBundles(int64_t& downloadSize) const;

  float GetPatchProcess() const;
  void OnStartPatch();
  void UpdatePatchProcess(int64_t size);
  void OnDownloadComplete(int64_t size);

  engine::Routine PullFileTest();
  engine::Routine AssetTest(std::string name);

  void Update() override;
  void OnCreateInstance() override;

  std::map<std::string, std::shared_ptr<engine::AssetBundle>> m_LoadedAssetBundles;
  inline static uint64_t s_LoadedBundleSetVersion = 0;
  std::vector<std::pair<std::string, RequestWWW>> m_DownloadingWWWs;
  std::map<std::string, std::string> m_DownloadingErrors;
  std::vector<std::shared_ptr<GBundleBaseOperation>> m_InProgressOperations;
  GAssetBundlePatchInfo m_LocalPatchInfo;
  GAssetBundlePatchInfo m_PatchInfo;
  std::shared_ptr<engine::AssetBundleManifest> m_AssetBundleManifest;
  int32_t m_PatchTotalCount = 0;
  int32_t m_PatchComplateCount = 0;
  int64_t m_PatchTotalSize = 0;
  int64_t m_PatchComplateSize = 0;
  int64_t m_PatchProcessSize = 0;
  std::string m_LocalAssetBundlePatch;
  std::string m_VersionInfoDownloadingURL;
  std::string m_BaseDownloadingURL;
  std::string m_ResourceVersion;
  std::string m_ClientVersion;
  std::string m_PackageUrl;
  int32_t m_ServerCheck = 0;
  std::string m_ServerCheckMessage;
  std::string m_PatchInfoFileName = "PatchInfo";
  std::string m_AssetBundlesFolderTarget = "AssetBundles";
  bool m_TargetResouces = false;
  bool m_HasPatchInfo = false;  // a patch list was downloaded

 private:
  void RecordError(const std::string& name, const std::string& error);
  // The launcher's patch panel shows each bundle the patch fetches.
  void NotifyPatchFileName(const std::string& name) const;
  // Starts the verified cached download of one bundle.
  std::shared_ptr<engine::BundleDownload> StartBundleDownload(const std::string& name, int64_t fileSize,
                                                              std::string& error) const;
  friend class GBundleLoadLevelOperation;
};

}  // namespace AssetBundles
