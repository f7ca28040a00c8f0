/*
 * Patches the resource group only, without the stage bundles, then lets one frame pass.
 */
#include "startup/GTask_ResouceInit.h"

#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_ResouceInit::_DoTask() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  co_await AssetBundles::GAssetBundleMgr::PacthGroupOrAsk(mgr->m_PatchInfo.m_Resource, false);
  co_await engine::NextFrame{};
}
