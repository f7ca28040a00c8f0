#pragma once
// Operations of the asset-bundle manager that take more than one frame. A routine
// waits on one with `co_await engine::WaitFor{op}` (it resumes once IsDone is
// true) or runs its Download routine with `co_await op->Download()`. The manager
// updates the operations in its per-frame list once per frame (Update: false
// takes an operation out of the list).
//
// Operations keep a weak reference to their manager: once the manager is gone
// they report done, with nothing loaded.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/AssetBundle.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace AssetBundles {

class GAssetBundleMgr;

class GBundleBaseOperation : public engine::Waitable {
 public:
  GBundleBaseOperation(GAssetBundleMgr* owner, std::string assetBundleName);
  ~GBundleBaseOperation() override = default;

  bool IsDone() const override { return true; }
  virtual bool Update() { return true; }
  virtual bool Load() { return false; }
  virtual std::shared_ptr<engine::Asset> GetAssetObject() const { return nullptr; }
  template <class T>
  std::shared_ptr<T> GetAsset() const {
    return std::dynamic_pointer_cast<T>(GetAssetObject());
  }
  // A routine that waits one frame and ends.
  virtual engine::Routine Download();

  const std::string& assetBundleName() const { return m_AssetBundleName; }
  const std::optional<std::string>& downloadingError() const { return m_DownloadingError; }

 protected:
  GAssetBundleMgr* Owner() const;

  std::string m_AssetBundleName;
  engine::Ref<GAssetBundleMgr> m_Owner;
  std::optional<std::string> m_DownloadingError;
};

// Fetches a patch-server file (not through the bundle cache) and applies it; on a
// failure it shows the error dialog and, unless the answer is to quit, fetches
// again. The routine ends only once the file was applied (or never, after quit).
class GBundleFileFetchOperation : public GBundleBaseOperation {
 public:
  // The most a server file may hold: a larger answer is refused as it comes.
  static constexpr uint64_t kMaxServerFileBytes = 16ull << 20;

  using GBundleBaseOperation::GBundleBaseOperation;
  engine::Routine Download() override;
  // The address of the file.
  virtual std::string Url() const = 0;
  // Reads the fetched bytes into the manager; false with a reason when they are
  // not what the file must be.
  virtual bool Apply(const std::string& bytes, std::string& why) = 0;
  bool applied() const { return m_applied; }

 private:
  bool m_applied = false;
};

class GBundleVersionInfoOperation : public GBundleFileFetchOperation {
 public:
  using GBundleFileFetchOperation::GBundleFileFetchOperation;
  std::string Url() const override;
  bool Apply(const std::string& bytes, std::string& why) override;
  // Reads the version file into the manager's values; false when it is not one.
  bool ReadXML(const std::string& data, std::string& why);
};

class GBundleManifestOperation : public GBundleFileFetchOperation {
 public:
  GBundleManifestOperation(GAssetBundleMgr* owner, std::string assetBundleName);
  std::string Url() const override;
  bool Apply(const std::string& bytes, std::string& why) override;

  engine::AssetKind m_Type = engine::AssetKind::Manifest;
  std::string m_AssetName = "AssetBundleManifest";
};

class GBundleLocalPathInfoOperation : public GBundleBaseOperation {
 public:
  using GBundleBaseOperation::GBundleBaseOperation;
  bool Load() override;
};

class GBundlePatchInfoOperation : public GBundleFileFetchOperation {
 public:
  using GBundleFileFetchOperation::GBundleFileFetchOperation;
  std::string Url() const override;
  bool Apply(const std::string& bytes, std::string& why) override;
};

class GBundlePatchOperation : public GBundleBaseOperation {
 public:
  GBundlePatchOperation(GAssetBundleMgr* owner, std::string assetBundleName, bool isScene);
  bool Update() override;
  bool IsDone() const override;

  std::shared_ptr<engine::AssetBundle> m_Request;
  bool m_IsScene = false;

 private:
  mutable bool m_reported = false;
};

class GBundleLoadAssetOperation : public GBundleBaseOperation {
 public:
  GBundleLoadAssetOperation(GAssetBundleMgr* owner, std::string assetBundleName, std::string assetName,
                            engine::AssetKind type);
  bool Load() override;
  std::shared_ptr<engine::Asset> GetAssetObject() const override { return m_Request; }

  std::string m_AssetName;
  engine::AssetKind m_Type;
  std::shared_ptr<engine::Asset> m_Request;
};

class GBundleLoadAsyncAssetOperation : public GBundleBaseOperation {
 public:
  GBundleLoadAsyncAssetOperation(GAssetBundleMgr* owner, std::string assetBundleName, std::string assetName,
                                 engine::AssetKind type);
  bool Update() override;
  bool IsDone() const override;
  std::shared_ptr<engine::Asset> GetAssetObject() const override;
  const std::shared_ptr<engine::AssetRequest>& GetRequest() const { return m_Request; }

  std::string m_AssetName;
  engine::AssetKind m_Type;
  std::shared_ptr<engine::AssetRequest> m_Request;
  bool m_failed = false;
};

class GBundleLoadLevelOperation : public GBundleBaseOperation {
 public:
  GBundleLoadLevelOperation(GAssetBundleMgr* owner, std::string assetBundleName, std::string levelName, bool isAdditive);
  engine::Routine Download() override;
  void SetDependenceAssetBundleName(const std::string& name) { m_LoadDependenceAssetBundleName.push_back(name); }

  std::string m_AssetName;
  bool m_IsAdditive = false;
  std::vector<std::string> m_LoadDependenceAssetBundleName;
  bool m_sceneLoaded = false;
};

}  // namespace AssetBundles
