/*
 * Keeps the list of scene names, and finds cut scenes and environment settings by walking the
 * loaded scenes. The finders share one walk, and both public environment setters go through
 * ApplyEnvironment, which records the setting that GetCurrentSettting returns.
 */
#include "startup/GSceneSettingMgr.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/cinema/Cutscene.h"
#include "presentation/rendering/GEnvironmentSetting.h"

namespace {

// The components of kind T in every loaded scene (the objects kept across loads
// aside), scene by scene, root by root, inactive objects included.
template <class T>
std::vector<T*> CollectInLoadedScenes() {
  std::vector<T*> out;
  engine::Engine* e = engine::Engine::Current();
  // Without a current engine the lookups come back empty.
  if (!e) return out;
  engine::SceneManager& scenes = e->scenes();
  for (engine::Scene* scene : scenes.LoadedScenes()) {
    if (!scene->isLoaded() || scene == scenes.DontDestroyOnLoadScene()) continue;
    for (engine::GameObject* root : scene->GetRootGameObjects())
      for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
  }
  return out;
}

}  // namespace

// The check keeps each name single, which is why RemoveLoadedScene can stop at the first match.
bool GSceneSettingMgr::AddSceneName(const std::string& sceneName) {
  if (IsLoadedScene(sceneName)) return false;
  m_LoadedSceneList.push_back(sceneName);
  return true;
}

bool GSceneSettingMgr::IsLoadedScene(const std::string& sceneName) const {
  return std::find(m_LoadedSceneList.begin(), m_LoadedSceneList.end(), sceneName) != m_LoadedSceneList.end();
}

void GSceneSettingMgr::RemoveLoadedScene(const std::string& sceneName) {
  auto it = std::find(m_LoadedSceneList.begin(), m_LoadedSceneList.end(), sceneName);
  if (it != m_LoadedSceneList.end()) m_LoadedSceneList.erase(it);
}

std::vector<engine::Cutscene*> GSceneSettingMgr::FindCutScene() const {
  return CollectInLoadedScenes<engine::Cutscene>();
}

engine::Cutscene* GSceneSettingMgr::GetPhaseCutScene(int id) const {
  // The flag is compared along with the number, so asking for phase scene 3 skips a cinema scene
  // that is also numbered 3.
  for (engine::Cutscene* c : FindCutScene())
    if (!c->IsCinema && c->CutsceneID == id) return c;
  return nullptr;
}

engine::Cutscene* GSceneSettingMgr::GetCinemaCutScene(int id) const {
  for (engine::Cutscene* c : FindCutScene())
    if (c->IsCinema && c->CutsceneID == id) return c;
  return nullptr;
}

std::vector<GEnvironmentSetting*> GSceneSettingMgr::FindeEnvironment() const {
  return CollectInLoadedScenes<GEnvironmentSetting>();
}

// The walk includes inactive objects, which is what lets a setting hidden by one switch be found
// and shown again by the next. Settings of the other kind are deactivated wherever they stand in
// the order.
void GSceneSettingMgr::ApplyEnvironment(bool cutScene) {
  for (GEnvironmentSetting* setting : FindeEnvironment()) {
    if (setting->isCutScene != cutScene) {
      setting->gameObject()->SetActive(false);
      continue;
    }
    m_CurrentSetting.Reset(setting);
    setting->gameObject()->SetActive(true);
    setting->SetVariation();
    setting->SetInfo();
  }
}

void GSceneSettingMgr::SetSceneEnvironment() { ApplyEnvironment(false); }

void GSceneSettingMgr::SetCutSceneEnvironment() { ApplyEnvironment(true); }

GEnvironmentSetting* GSceneSettingMgr::GetCurrentSettting() const { return m_CurrentSetting.Get(); }
