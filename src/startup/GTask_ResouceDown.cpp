#include "startup/GTask_ResouceDown.h"

#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_ResouceDown::_DoTask() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  const GAssetBundlePatchInfo& list = mgr->m_PatchInfo;
  mgr->m_PatchTotalCount = static_cast<int32_t>(list.m_Resource.size() + list.m_Stage.size());
  mgr->m_PatchTotalSize = list.m_TotalPatchSize;
  mgr->OnStartPatch();
  co_await mgr->PacthGroup(list.m_Resource, false);
  co_await mgr->PacthGroup(list.m_Stage, true);
  co_await engine::NextFrame{};
}
