/*
 * Supplies the begin, end and pre-load steps that the world modes share. Derived modes call
 * OnBegin and OnEnd first, add their own work and report to the state machine themselves, since
 * nothing here reports. The pre-loads are not called from here; derived modes queue them in their
 * loading groups through FunctionTask. They take their paths from the current field's master data
 * and do nothing when the user manager or the row is absent.
 */
#include "startup/modes/GModeGameBase.h"

#include "combat/auto/GAutoSpellAiMgr.h"
#include "combat/battle/GBattleFieldMgr.h"
#include "combat/battle/GTargetManager.h"
#include "core/GSeams.h"
#include "core/GTask_ExecuteFunc.h"
#include "engine/cinema/Cutscene.h"
#include "masterdata/tables/DBC_Field.h"
#include "player/GDataWindows.h"
#include "player/GUserDataMgr.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/GStartupWindows.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonsterPool.h"
#include "world/npcs/GNpcPool.h"
#include "world/sectors/GSectorMgr.h"
#include "tutorial/GTutorialMgr.h"

namespace {

// Gives None when there is no mode manager, so callers need no null test.
eModeType CurrentMode() {
  GMainModeMgr* mgr = GMainModeMgr::Get();
  return mgr ? mgr->GetCurrentMode() : eModeType::None;
}

// An instance of the template at the path, with no parent (the loaded scene keeps it).
void Instantiate(const std::string& path) {
  if (GPrefabTool* tool = GPrefabTool::Get()) tool->AllocPrefab(path, nullptr);
}

}  // namespace

// Wraps one function in the list the task type takes. The modes pass lambdas that capture a bare
// this, which holds because a mode object lives for the whole run.
std::shared_ptr<GTask_Base> GModeGameBase::FunctionTask(std::function<void()> f) {
  return std::make_shared<GTask_ExecuteFunc>(std::vector<std::function<void()>>{std::move(f)});
}

void GModeGameBase::ReleaseBattleFieldPools() {
  if (GSoundMgr::IsSafe()) GSoundMgr::Get()->Destroy();
  if (GEffectMgr::IsSafe()) GEffectMgr::Get()->Clear();
  if (GNpcPool* npcs = GNpcPool::Get()) npcs->Destroy();
  if (GMonsterPool* monsters = GMonsterPool::Get()) monsters->Destroy();
  if (GTargetManager::IsSafe()) GTargetManager::Get()->EndTarget();
  Phase::GPhaseFrameMgr::Get()->Clear();
}

void GModeGameBase::OnBegin(const std::any&) {
  ReleaseUnusedAssets();
  if (GSectorMgr::IsCreated()) GSectorMgr::Get()->Clear();
  if (GAvatar::IsCreated()) GAvatar::Get()->SetForceMoveStop(false);
  // Run a second time because clearing the sectors can drop the last references to assets that the
  // first pass had to keep.
  ReleaseUnusedAssets();
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->OnChangeModeEnd();
}

void GModeGameBase::OnEnd() {
  if (GSectorMgr::IsCreated()) GSectorMgr::Get()->Clear();
  // This mode's own HUD (the mode being entered is already the current one,
  // and may have none: the lobby).
  GStartupWindows& windows = GStartupWindows::Get();
  windows.EndHud(GetTypeID());
  GDataWindows::Get().CloseTopLayers();
  windows.DestroyHiddenWindows();
  // The avatar test also covers the auto spell manager: without an avatar neither is told of the
  // mode's end.
  if (GAvatar::IsCreated()) {
    GAutoSpellAiMgr::Get()->OnModeEnd();
    GAvatar::Get()->OnModeEnd();
  }
  // Names the mode being left, as GetModeClassName belongs to this object and not to the current
  // mode.
  if (GTutorialMgr* tutorial = GTutorialMgr::Existing()) tutorial->Event_ModeOut(GetModeClassName());
}

void GModeGameBase::OnModeStart() {
  if (GTutorialMgr* tutorial = GTutorialMgr::Existing()) tutorial->Event_ModeIn(GetModeClassName());
}

void GModeGameBase::PreLoadUI() {
  // While a mode begins it is already the current one, so this loads the HUD of the mode being
  // entered. OnEnd has to use GetTypeID instead, because by then the current mode is the next one.
  GStartupWindows::Get().LoadHud(CurrentMode());
  GStartupWindows::Get().ShowHeadups();
}

// The two graphs are independent: a field with SpawnData but an empty QuestFSMData gets just the
// phase prefab. An unknown field id ends the step quietly and the loading group goes on.
void GModeGameBase::PreLoadFSM() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user) return;
  const DBC_Field* field = DBC_Field::GetById(user->GetCurrentField());
  if (!field) return;
  GPathUtil* paths = GPathUtil::Get();
  if (!field->SpawnData.empty()) Instantiate(paths->BuildPhasePath(field->SpawnData));
  if (!field->QuestFSMData.empty()) Instantiate(paths->BuildQuestPath(field->QuestFSMData));
}

void GModeGameBase::PreLoadNpc() {
  Phase::GPhaseFrameMgr::Get()->PreLoadNpc();
  GBattleFieldMgr::Get()->PreLoad();
}

void GModeGameBase::PreLoadOpenFieldNpcGroup() { Phase::GPhaseFrameMgr::Get()->PreLoadOpenFieldNpcGroup(); }

void GModeGameBase::PreLoadCinema() { Phase::GPhaseFrameMgr::Get()->PreLoadCinema(); }

void GModeGameBase::PreLoadEnv() {
  GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? user->GetFieldTable() : nullptr;
  // An empty MapENV means that the field has no environment prefab of its own, which is not an
  // error.
  if (!field || field->MapENV.empty()) return;
  Instantiate(GPathUtil::Get()->BuildEnvPath(field->MapENV));
}

void GModeGameBase::InitCutScene() {
  GSceneSettingMgr* scenes = GSceneSettingMgr::Get();
  if (!scenes) return;
  for (engine::Cutscene* cutscene : scenes->FindCutScene()) {
    // Cinema cutscenes are switched off so that they do not show on entry; Optimize still runs on
    // them, as on the others.
    if (cutscene->IsCinema) cutscene->gameObject()->SetActive(false);
    cutscene->Optimize();
  }
}
