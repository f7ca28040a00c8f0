/*
 * Waits for the bundle manager to process VersionInfo.xml; quitting the application is a separate
 * static call.
 */
#include "startup/GTask_AssetBundleVersionInfo.h"

#include "engine/Application.h"
#include "startup/GAssetBundleMgr.h"

engine::Routine GTask_AssetBundleVersionInfo::_DoTask() {
  co_await AssetBundles::GAssetBundleMgr::Get()->VersionInfo("VersionInfo.xml");
}

void GTask_AssetBundleVersionInfo::ApplicationStop() { engine::Application::Quit(); }
