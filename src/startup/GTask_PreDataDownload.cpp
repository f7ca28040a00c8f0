#include "startup/GTask_PreDataDownload.h"

#include "masterdata/store/DesignTableLoader.h"
#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_PreDataDownload::_DoTask() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  // A copy: the list stays as it is while the bundles download.
  const GAssetBundlePatchInfo::FileGroup mdb = mgr->m_PatchInfo.m_MDB;
  for (const auto& [name, info] : mdb) {
    if (name.empty()) continue;
    std::shared_ptr<engine::Waitable> op = mgr->Pacth(name, info.m_Size, false);
    if (op) co_await engine::WaitFor{op};
  }
  co_await engine::NextFrame{};
  DesignTableLoader::Get();
}
