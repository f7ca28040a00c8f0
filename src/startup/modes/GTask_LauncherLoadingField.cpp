/*
 * Swaps all loaded scenes for the launcher scene and reports full progress. The engine is called
 * directly, so this task records no scene name after clearing the settings.
 */
#include "startup/modes/GTask_LauncherLoadingField.h"

#include "core/GTaskGroup.h"
#include "engine/Engine.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GSceneSettingMgr.h"

engine::Routine GTask_LauncherLoadingField::_DoTask() {
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->Clear();
  if (engine::Engine* e = engine::Engine::Current())
    e->scenes().LoadScene(GLauncherGameMgr::kSceneName, engine::LoadSceneMode::Single);
  if (GTaskGroup* group = OwnerGroup.Get()) group->ChangeProgressValue(this, 1.0f);
  co_await engine::NextFrame{};
}
