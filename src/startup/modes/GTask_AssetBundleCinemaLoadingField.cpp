/*
 * Loads a list of scenes one at a time on top of those already loaded, using the field loader's
 * LoadScene for each.
 */
#include "startup/modes/GTask_AssetBundleCinemaLoadingField.h"

#include <algorithm>

#include "stage/phase/GPhaseFrameMgr.h"
#include "startup/modes/GTask_AssetBundleLoadingField.h"

// Taken by value, so the names stay valid while the routine is suspended.
engine::Routine GTask_AssetBundleCinemaLoadingField::LoadCinemaList(std::vector<std::string> sceneNames) {
  std::vector<std::string> loaded;
  for (const std::string& name : sceneNames) {
    // For A, B, A the third entry is skipped and two scenes load.
    if (std::find(loaded.begin(), loaded.end(), name) != loaded.end()) continue;
    loaded.push_back(name);
    co_await GTask_AssetBundleLoadingField::LoadScene(GTask_AssetBundleLoadingField::SceneBundleName(name), name, true);
  }
  co_await engine::NextFrame{};
}

engine::Routine GTask_AssetBundleCinemaLoadingField::_DoTask() {
  co_await LoadCinemaList(Phase::GPhaseFrameMgr::Get()->GetPreLoadScene());
}
