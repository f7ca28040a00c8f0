/*
 * Swaps the field's lighting for a pooled 3D background and back again. Begin can run repeatedly:
 * it keeps the environment it first found, returns the previous background and takes a new one.
 * End undoes both steps and forgets the environment, so the next Begin searches afresh.
 */
#include "ui/stage/dailydungeon/GUIDailyDungeonBGCtrl.h"

#include <vector>

#include "engine/GameObject.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "presentation/rendering/PrefabLightmapData.h"
#include "stage/entry/GDailydungeonCutsceneCtrl.h"
#include "startup/GGlobalPool.h"
#include "startup/GPathUtil.h"
#include "startup/GSceneSettingMgr.h"

namespace {
const engine::Vector3 kPosition{1000, 1000, 1000};
}  // namespace

void GUIDailyDungeonBGCtrl::Begin() {
  GSceneSettingMgr* scenes = GSceneSettingMgr::Get();
  // Searched only while none is held; a repeated Begin must keep the one already switched off,
  // since End has to switch that same one on again.
  if (!m_CurrentEnv && scenes) {
    const std::vector<GEnvironmentSetting*> envs = scenes->FindeEnvironment();
    if (!envs.empty()) m_CurrentEnv.Reset(envs.front());
  }
  if (GEnvironmentSetting* env = m_CurrentEnv.Get()) env->gameObject()->SetActive(false);
  // Returns the background of an earlier Begin, which would otherwise lose its only reference
  // here.
  DisposeObject();
  GGlobalPool* pool = GGlobalPool::Get();
  engine::GameObject* bg = pool ? pool->AllocItem(GPathUtil::Get()->BuildUI3dResPath(kScene), nullptr) : nullptr;
  if (!bg) {
    // With no background to show, End switches the field's lighting back on instead of leaving it
    // off.
    End();
    return;
  }
  BGObject.Reset(bg);
  if (PrefabLightmapData* lights = bg->GetComponentInChildren<PrefabLightmapData>(true)) lights->ApplyLightmapData();
  if (GDailydungeonCutsceneCtrl* cut = bg->GetComponentInChildren<GDailydungeonCutsceneCtrl>(true)) cut->Begin();
  bg->transform()->SetPosition(kPosition);
}

void GUIDailyDungeonBGCtrl::End() {
  // The cut scene is stopped while its object is still held; DisposeObject then gives the object
  // up.
  if (engine::GameObject* bg = BGObject.Get())
    if (GDailydungeonCutsceneCtrl* cut = bg->GetComponentInChildren<GDailydungeonCutsceneCtrl>(true)) cut->End();
  DisposeObject();
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->SetSceneEnvironment();
  if (GEnvironmentSetting* env = m_CurrentEnv.Get()) env->gameObject()->SetActive(true);
  m_CurrentEnv.Reset();
}

void GUIDailyDungeonBGCtrl::DisposeObject() {
  // If the pool is already gone, only the reference is dropped.
  if (engine::GameObject* bg = BGObject.Get(); bg && GGlobalPool::IsSafe()) GGlobalPool::Get()->FreeItem(bg);
  BGObject.Reset();
}
