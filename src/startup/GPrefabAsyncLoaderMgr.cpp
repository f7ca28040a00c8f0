/*
 * Runs a queue of template loads through a single reusable loader. m_RequestList holds the
 * requesters of each path and m_RequestOrder the paths not yet started; Update finishes the
 * running job, calls its requesters and starts the next.
 */
#include "startup/GPrefabAsyncLoaderMgr.h"

#include "core/GLog.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GPrefabTool.h"

namespace {
// Without a bundle manager, loading counts as local.
bool LocalMode() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  return !mgr || mgr->m_TargetResouces;
}
}  // namespace

bool GPrefabAsyncLoader::Start(const std::string& resPath) {
  if (m_AsyncStart) {
    GLog::LogWarning("GPrefabAsyncLoader start fail! {0}", resPath);
    return false;
  }
  m_AsyncStart = true;
  m_ResPath = resPath;
  m_local = LocalMode();
  GPrefabTool* tool = GPrefabTool::Get();
  // The job still counts as started. In bundle mode it has no operation, so it finishes at once
  // and its requesters get null instead of waiting forever.
  if (!tool) return true;
  if (m_local) m_RequestObj = tool->GetPrefab(resPath);
  else m_Request = tool->GetAsyncAssetPrefab(resPath);
  return true;
}

bool GPrefabAsyncLoader::IsFinish() const {
  if (m_local) return true;
  if (!m_Request) return true;  // the start gave no operation
  if (const auto& req = m_Request->GetRequest()) return req->IsDone();
  // No engine request: finished only when its bundle failed.
  return m_Request->IsDone();
}

std::shared_ptr<engine::ObjectTemplate> GPrefabAsyncLoader::GetPrefab() {
  if (!IsFinish()) {
    GLog::LogWarning("GPrefabAsyncLoader GetPrefab fail! {0}", m_ResPath);
    return nullptr;
  }
  if (m_local) {
    // A second try for a template that the start could not get.
    if (!m_RequestObj)
      if (GPrefabTool* tool = GPrefabTool::Get()) m_RequestObj = tool->GetPrefab(m_ResPath);
    return m_RequestObj;
  }
  return m_Request ? m_Request->GetAsset<engine::ObjectTemplate>() : nullptr;
}

void GPrefabAsyncLoader::Stop() {
  m_RequestObj.reset();
  m_Request.reset();
  m_AsyncStart = false;
}

void GPrefabAsyncLoaderMgr::RequestLoad(const std::string& resPath, OnComplete onCompleteFunc) {
  auto [it, isNew] = m_RequestList.try_emplace(resPath);
  it->second.push_back({resPath, std::move(onCompleteFunc)});
  // A path already listed is queued or loading, so the new requester just joins it.
  if (!isNew) return;
  m_RequestOrder.push_back(resPath);
  if (!m_Loader.IsStart()) StartNewJob();
}

void GPrefabAsyncLoaderMgr::StartNewJob() {
  if (m_Loader.IsStart() || m_RequestOrder.empty()) return;
  std::string path = std::move(m_RequestOrder.front());
  m_RequestOrder.pop_front();
  m_Loader.Start(path);
}

void GPrefabAsyncLoaderMgr::Update() {
  if (!m_Loader.IsStart() || !m_Loader.IsFinish()) return;
  std::string path = m_Loader.GetResPath();
  if (auto it = m_RequestList.find(path); it != m_RequestList.end()) {
    // Taken out before the calls: a callback asking for the same path makes a new entry and does
    // not disturb this loop.
    std::vector<RequestorInfo> requestors = std::move(it->second);
    m_RequestList.erase(it);
    auto prefab = m_Loader.GetPrefab();
    for (auto& r : requestors)
      if (r.m_OnCompleteFunc) r.m_OnCompleteFunc(path, prefab);
  }
  // Must come before StartNewJob, which returns while the loader is started.
  m_Loader.Stop();
  StartNewJob();
}
