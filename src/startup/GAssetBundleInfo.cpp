/*
 * Seeds the manager, which must already exist, before its download URLs are built.
 */
#include "startup/GAssetBundleInfo.h"

#include "startup/GAssetBundleMgr.h"

void GAssetBundleInfo::Init() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  if (!mgr) return;
  mgr->m_AssetBundlesFolderTarget = m_AssetBundlesFolderTarget;
  mgr->m_TargetResouces = m_TargetResouces;
}
