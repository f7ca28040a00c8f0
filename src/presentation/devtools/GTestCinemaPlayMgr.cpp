/*
 * Plays one cut scene from a scene loaded for it, in three steps that share the member fields.
 * PlayCinema stores the request and plays a loading task, OnPreLoadComplete switches the camera
 * off and starts the cut scene, and StopCinemaLater waits, unloads and restores. The camera is
 * disabled and restored under the same game object.
 */
#include "presentation/devtools/GTestCinemaPlayMgr.h"

#include <memory>

#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/cinema/Cutscene.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/modes/GTask_QuestCinemaLoadingField.h"

void GTestCinemaPlayMgr::PlayCinema(const std::string& sceneName, int32_t id, int32_t duration) {
  // The later steps run after this call has returned and read the request from these members.
  m_SceneName = sceneName;
  m_CutsceneID = id;
  m_Duration = duration;
  GSceneSettingMgr* settings = GSceneSettingMgr::Get();
  if (!settings || settings->IsLoadedScene(sceneName)) return;
  GTaskMgr* tasks = GTaskMgr::Get();
  GTaskGroup* group = tasks ? tasks->MakeTaskGroup("GTestCinemaPlayMgr.PreLoadCinema", nullptr) : nullptr;
  if (!group || !group->Begin()) return;
  group->AddTaskAtLast(std::make_shared<GTask_QuestCinemaLoadingField>(sceneName));
  group->Play([this] { OnPreLoadComplete(); });
}

void GTestCinemaPlayMgr::OnPreLoadComplete() {
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->SetEnableCamera(false, gameObject(), 50);
  GSceneSettingMgr* settings = GSceneSettingMgr::Get();
  if (!settings) return;
  settings->SetCutSceneEnvironment();
  m_Cutscene.Reset(settings->GetCinemaCutScene(m_CutsceneID));
  if (engine::Cutscene* cutscene = m_Cutscene.Get()) {
    cutscene->gameObject()->SetActive(true);
    cutscene->Optimize();
    cutscene->Play();
  }
  // Started even when no cut scene was found, so the loaded scene is still removed after the wait.
  StartCoroutine(StopCinemaLater());
}

engine::Routine GTestCinemaPlayMgr::StopCinemaLater() {
  co_await engine::WaitForSeconds{static_cast<float>(m_Duration)};
  if (engine::Cutscene* cutscene = m_Cutscene.Get()) cutscene->Stop();
  // The reference goes before the scene that holds the cut scene is unloaded; unused assets are
  // released after that.
  m_Cutscene = nullptr;
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().UnloadScene(m_SceneName);
  engine::Resources::UnloadUnusedAssets();
  if (GSceneSettingMgr* settings = GSceneSettingMgr::Get()) {
    settings->RemoveLoadedScene(m_SceneName);
    settings->SetSceneEnvironment();
  }
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->RestoreCameraStete(gameObject());
}
