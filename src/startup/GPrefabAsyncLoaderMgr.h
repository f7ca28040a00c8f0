#pragma once
// Loads object templates asynchronously, strictly one at a time in the order of
// their first request, and calls back every requester of a path when its
// template is ready (or with none when it cannot be loaded). At most one job
// completes per frame; the next job starts in the frame the previous one ends.
//
// In local-resources mode a job's template is loaded when the job starts and its
// requesters are called by the next frame's step; in bundle mode the job waits
// for the bundle's asynchronous asset load.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "engine/ObjectTemplate.h"

namespace AssetBundles {
class GBundleLoadAsyncAssetOperation;
}

class GPrefabAsyncLoader {
 public:
  bool Start(const std::string& resPath);
  bool IsStart() const { return m_AsyncStart; }
  bool IsFinish() const;
  std::shared_ptr<engine::ObjectTemplate> GetPrefab();
  void Stop();
  const std::string& GetResPath() const { return m_ResPath; }

  std::shared_ptr<engine::ObjectTemplate> m_RequestObj;
  std::shared_ptr<AssetBundles::GBundleLoadAsyncAssetOperation> m_Request;
  bool m_AsyncStart = false;
  std::string m_ResPath;

 private:
  bool m_local = false;  // the job runs in local-resources mode
};

class GPrefabAsyncLoaderMgr : public GSingletoneByComponent<GPrefabAsyncLoaderMgr> {
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::AssetLoading;
  using OnComplete = std::function<void(const std::string& path, const std::shared_ptr<engine::ObjectTemplate>& prefab)>;

  struct RequestorInfo {
    std::string m_ResPath;
    OnComplete m_OnCompleteFunc;
  };

  void RequestLoad(const std::string& resPath, OnComplete onCompleteFunc);
  void StartNewJob();
  void Update() override;

  GPrefabAsyncLoader m_Loader;
  std::map<std::string, std::vector<RequestorInfo>> m_RequestList;
  std::deque<std::string> m_RequestOrder;
};
