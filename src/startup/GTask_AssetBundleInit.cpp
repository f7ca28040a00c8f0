/*
 * Runs the bundle manager's Initialize and ends when that routine does.
 */
#include "startup/GTask_AssetBundleInit.h"

#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_AssetBundleInit::_DoTask() { co_await AssetBundles::GAssetBundleMgr::Get()->Initialize("PATCH"); }
