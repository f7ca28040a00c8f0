/*
 * Loads the scenes a mode needs and then sets the game camera for the field. _DoTask clears the
 * recorded scene names, loads the map and mode scenes through LoadScene, and reports progress to
 * the owning task group between steps. LoadScene is static and shared with the cinema and quest
 * loaders, so their scenes are recorded in the same place.
 */
#include "startup/modes/GTask_AssetBundleLoadingField.h"

#include "core/GFormat.h"
#include "core/GSeams.h"
#include "core/GTaskGroup.h"
#include "engine/AsciiText.h"
#include "engine/Engine.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_Camera.h"
#include "masterdata/types/Type_Socket.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "world/avatar/GAvatar.h"

std::string GTask_AssetBundleLoadingField::DebugString() {
  return GFormat::Format("GTask_LoadingField(), LevelName={0}", m_FieldID);
}

// A scene named "Town" gives "town.map".
std::string GTask_AssetBundleLoadingField::SceneBundleName(const std::string& sceneName) {
  return engine::ascii::ToLower(sceneName + ".map");
}

// Both names are taken by value, because a reference could dangle while the routine waits for a
// bundle.
engine::Routine GTask_AssetBundleLoadingField::LoadScene(std::string bundleName, std::string sceneName, bool isAdditive) {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  // A missing bundle manager is treated like local resources: the engine loads the scene directly.
  if (!mgr || mgr->m_TargetResouces) {
    if (engine::Engine* e = engine::Engine::Current())
      e->scenes().LoadScene(sceneName, isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
  } else {
    co_await mgr->LoadLevel(bundleName, sceneName, isAdditive);
  }
  if (GSceneSettingMgr* settings = GSceneSettingMgr::Get()) settings->AddSceneName(sceneName);
}

// Does nothing when the task has no owning group.
void GTask_AssetBundleLoadingField::Report(float part) {
  if (GTaskGroup* group = OwnerGroup.Get()) group->ChangeProgressValue(this, part);
}

engine::Routine GTask_AssetBundleLoadingField::_DoTask() {
  if (GSceneSettingMgr* settings = GSceneSettingMgr::Get()) settings->Clear();
  const std::string modeScene = ToString(m_ModeType);
  if (m_FieldID == 0) {
    co_await LoadScene(kModeSceneBundle, modeScene, false);
    Report(1.0f);
    co_await engine::NextFrame{};
    co_return;
  }
  const DBC_Field* field = DBC_Field::GetById(m_FieldID);
  if (!field) co_return;
  // Copied: the row's text stays valid, but the routine owns what it loads by.
  const std::string map = field->MapPrefab;
  // The map must come first: a single load replaces every loaded scene, so after the mode scene it
  // would remove that scene again.
  co_await LoadScene(SceneBundleName(map), map, false);
  Report(0.7f);
  co_await LoadScene(kModeSceneBundle, modeScene, true);
  Report(0.9f);
  if (GGameCameraManager* camera = GGameCameraManager::Get()) {
    if (static_cast<Type_Camera>(field->CameraType) == Type_Camera::Watching) {
      WatchCameraInfo info;
      // Without an avatar the watching camera is started with a null target.
      info.TargetObj = GAvatar::IsCreated() ? GAvatar::Get() : nullptr;
      info.SourceSocket = Type_Socket::WatchCamera;
      info.TargetSocket = static_cast<Type_Socket>(field->WatchingTargetSocket);
      info.CameraAngleSpeed = field->WatchingAngleSpeed;
      info.CameraDistance = field->WatchingDistance;
      camera->StartWatchingCamera(info);
    } else {
      camera->SetFieldCameraInfo(field);
    }
  }
  Report(1.0f);
  co_await engine::NextFrame{};
}
