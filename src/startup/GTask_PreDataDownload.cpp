#include "startup/GTask_PreDataDownload.h"

#include "masterdata/store/DesignTableLoader.h"
#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_PreDataDownload::_DoTask() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  co_await mgr->PacthGroup(mgr->m_PatchInfo.m_MDB, false);
  co_await engine::NextFrame{};
  DesignTableLoader::Get();
}
