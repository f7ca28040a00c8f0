#include "startup/GTask_ResouceDown.h"

#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_ResouceDown::_DoTask() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  const GAssetBundlePatchInfo& list = mgr->m_PatchInfo;
  mgr->m_PatchTotalCount = static_cast<int32_t>(list.m_Resource.size() + list.m_Stage.size());
  mgr->m_PatchTotalSize = list.m_TotalPatchSize;
  mgr->OnStartPatch();
  GAssetBundlePatchInfo::FileGroup stage = list.m_Stage;  // the manager is not read across the waits
  // A bundle that fails is asked about at once: patched again, or the game quits.
  co_await AssetBundles::GAssetBundleMgr::PacthGroupOrAsk(list.m_Resource, false);
  co_await AssetBundles::GAssetBundleMgr::PacthGroupOrAsk(stage, true);
  co_await engine::NextFrame{};
}
