#include "startup/GTask_PreDataDownload.h"

#include "masterdata/store/DesignTableLoader.h"
#include "startup/GAssetBundleError.h"
#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_PreDataDownload::_DoTask() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  co_await mgr->PacthGroup(mgr->m_PatchInfo.m_MDB, false);
  co_await engine::NextFrame{};
  DesignTableLoader* loader = DesignTableLoader::Get();
  // Without its database the game cannot go on (a bundle that did not come
  // whole, a file that could not be written): the patch-error dialog asks
  // whether to quit ("Yes") or to patch the master data and open the database
  // again ("No"), as often as the player asks.
  while (loader && !loader->IsOpen()) {
    auto answer = GAssetBundleError::OnError(GAssetBundleError::kLocalDataError);
    co_await engine::WaitFor{answer};
    if (answer->quit()) co_return;
    mgr = AssetBundles::GAssetBundleMgr::Get();
    // A failed bundle keeps its first error until it is asked for anew.
    for (const auto& [name, info] : mgr->m_PatchInfo.m_MDB) mgr->m_DownloadingErrors.erase(name);
    co_await mgr->PacthGroup(mgr->m_PatchInfo.m_MDB, false);
    loader->CreateConnection();
  }
  // The database is a file of its own now: the master-data bundles and what
  // was loaded from them (the database's bytes, as large as the file) are not
  // kept for the rest of the run. A connection made again loads its bundle
  // again.
  if (loader && loader->IsOpen())
    for (const auto& [name, info] : mgr->m_PatchInfo.m_MDB) mgr->UnloadAssetBundle(name);
}
