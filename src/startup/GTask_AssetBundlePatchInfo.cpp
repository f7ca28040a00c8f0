/*
 * Runs the bundle manager's PatchInfo as one step of a group.
 */
#include "startup/GTask_AssetBundlePatchInfo.h"

#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_AssetBundlePatchInfo::_DoTask() { co_await AssetBundles::GAssetBundleMgr::Get()->PatchInfo(); }
