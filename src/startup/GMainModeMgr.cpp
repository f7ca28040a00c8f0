/*
 * Takes the client from one game mode to the next through a chain of callbacks between the loading
 * page and the state machine. ChangeMode records the target, OnLoadingStartFinish switches the
 * state machine, OnStateChangeFinish closes the page and OnLoadingEndFinish starts the new mode.
 * m_isChanging keeps a second change out while the chain runs, and m_isStateChangeFinish holds
 * back the per-frame calls until its last step. The other methods answer questions about the
 * current mode or forward events to it, and CleanupRes empties the world.
 */
#include "startup/GMainModeMgr.h"

#include "combat/battle/GTargetManager.h"
#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GLog.h"
#include "core/GTaskMgr.h"
#include "masterdata/enumtables/TypeRules.h"
#include "startup/ModeTypeRules.h"
#include "masterdata/tables/DBC_Field.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "player/social/GChatMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/sound/GBgmMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "startup/modes/GModeBase.h"
#include "startup/modes/GModeCombatField.h"
#include "startup/GStartupWindows.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonsterPool.h"
#include "world/npcs/GNpcPool.h"
#include "world/objects/GObjectMgr.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "tutorial/GTutorialMgr.h"

GMainModeMgr::GMainModeMgr() = default;

void GMainModeMgr::Awake() { m_StateCtrl.Init(this); }

void GMainModeMgr::Update() {
  // The flag starts false and ChangeMode clears it again, so neither the leaving nor the arriving
  // mode gets frame updates in the middle of a change.
  if (m_isStateChangeFinish) m_StateCtrl.Update();
}

void GMainModeMgr::LateUpdate() {
  if (m_isStateChangeFinish) m_StateCtrl.LateUpdate();
}

bool GMainModeMgr::HasModeObject(eModeType mode) const { return m_StateCtrl.HasMode(mode); }

bool GMainModeMgr::ChangeMode(eModeType newModeType, std::any customData) {
  if (m_isChanging) {
    // The running change's task groups and loading page stay as they are.
    GModeBase* current = m_StateCtrl.GetCurrentMode();
    if (current)
      GLog::LogWarning("already change state. [{0}] refused: {1}", current->GetStateName(), newModeType);
    else
      GLog::LogWarning("already change state. CurrentState is null refused: {0}", newModeType);
    return false;
  }
  if (!HasModeObject(newModeType)) {
    GLog::LogWarning("State Find Fail. {0}", newModeType);
    return false;
  }
  // The change is accepted from here on. Clearing the tasks only now means that an unknown target
  // does not cost the current mode its running tasks.
  if (GTaskMgr* tasks = GTaskMgr::Get()) tasks->Clear();
  m_isStateChangeFinish = false;
  m_isChanging = true;
  // The old mode is the last target and is not read from the state machine: going from Login to
  // OpenField leaves Login in m_OldModeType and OpenField in m_NewModeType.
  m_OldModeType = m_NewModeType;
  m_NewModeType = newModeType;
  m_customData = std::move(customData);

  // The state machine has not switched yet, so this still sees the mode being left.
  if (GetCurrentMode() != eModeType::None) {
    if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->OnChangeModeStart();
    // The page may finish opening after the manager is gone; the Ref then gives null and the step
    // is skipped.
    engine::Ref<GMainModeMgr> self(this);
    GStartupWindows::Get().ShowLoadingPage([self] {
      if (GMainModeMgr* mgr = self.Get()) mgr->OnLoadingStartFinish();
    });
  } else {
    // The first change of the run: no loading page.
    OnLoadingStartFinish();
  }
  return true;
}

bool GMainModeMgr::RequestModeByServer(eModeType newModeType, std::any customData) {
  // Checked here as well as in ChangeMode, because a kept request returns true at once and its
  // caller could not be told of a refusal later.
  if (!HasModeObject(newModeType)) {
    GLog::LogWarning("State Find Fail. {0}", newModeType);
    return false;
  }
  if (!m_isChanging) return ChangeMode(newModeType, std::move(customData));
  GLog::Log("ChangeMode {0} kept until the change to {1} has finished", newModeType, m_NewModeType);
  // There is a single slot: if OpenField and then RaidField are requested during one change, only
  // RaidField and its data remain.
  m_hasPending = true;
  m_pendingMode = newModeType;
  m_pendingData = std::move(customData);
  return true;
}

std::optional<eModeType> GMainModeMgr::GetPendingServerMode() const {
  if (!m_hasPending) return std::nullopt;
  return m_pendingMode;
}

void GMainModeMgr::StartPendingServerMode() {
  if (!m_hasPending || m_isChanging) return;
  // The slot is emptied before ChangeMode is called, since callbacks of that change may keep a new
  // request, which clearing afterwards would wipe out. The reset is needed because a moved-from
  // std::any is not guaranteed to be empty.
  m_hasPending = false;
  eModeType mode = m_pendingMode;
  std::any data = std::move(m_pendingData);
  m_pendingData.reset();
  ChangeMode(mode, std::move(data));
}

void GMainModeMgr::OnLoadingStartFinish() {
  engine::Ref<GMainModeMgr> self(this);
  // m_customData is passed without being moved, so GetCustomData can still return it after the
  // switch.
  if (!m_StateCtrl.Change(m_NewModeType, m_customData, [self] {
        if (GMainModeMgr* mgr = self.Get()) mgr->OnStateChangeFinish();
      })) {
    // Not expected once ChangeMode has checked the target; the page closes
    // again and the manager stays in its mode.
    GLog::LogWarning("ChangeMode {0} refused by the mode state machine", m_NewModeType);
    m_NewModeType = m_OldModeType;
    m_isChanging = false;
    GStartupWindows::Get().CloseLoadingPage({});
  }
}

void GMainModeMgr::OnModeEndComplete() { GStartupWindows::Get().FillLoadingPageEnd(); }

void GMainModeMgr::OnStateChangeFinish() {
  engine::Ref<GMainModeMgr> self(this);
  GStartupWindows::Get().CloseLoadingPage([self] {
    if (GMainModeMgr* mgr = self.Get()) mgr->OnLoadingEndFinish();
  });
}

void GMainModeMgr::OnLoadingEndFinish() {
  m_isStateChangeFinish = true;
  // Cleared before OnModeStart, so a mode may ask for another change from its own start without
  // being refused. If that change is still running at the end of this method, a kept server
  // request goes on waiting.
  m_isChanging = false;
  m_StateCtrl.OnModeStart();
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->OnSceneLoadComplete();
  GStartupWindows::Get().ResetLoadingPage();
  // Comes after the page reset because it may open a loading page for the next change, which the
  // reset would otherwise hit.
  StartPendingServerMode();
}

eModeType GMainModeMgr::GetCurrentMode() const { return m_StateCtrl.GetCurrentStateType(); }

bool GMainModeMgr::IsCombatField() const {
  const GModeBase* mode = m_StateCtrl.GetCurrentMode();
  return mode && mode->IsCombatField();
}

bool GMainModeMgr::IsModePreprocess() const {
  eModeType m = GetCurrentMode();
  return m == eModeType::IntroMovie || m == eModeType::CharacterSelect;
}

bool GMainModeMgr::IsAllowRevive() const {
  switch (GetCurrentMode()) {
    case eModeType::BattleField:
    case eModeType::RaidField:
    case eModeType::TrainField:
    case eModeType::WeekdayField: return true;
    // Among the fields, OpenField, TutorialField, PVPField and ArenaField end up here.
    default: return false;
  }
}

bool GMainModeMgr::CanMove() const { return m_StateCtrl.CanMove(); }

bool GMainModeMgr::IsCombatFieldPlay() const {
  // Every mode but BattleField gets false here without a warning, so a raid or arena field never
  // counts as playing in this check.
  if (!IsBattleFieldMode()) return false;
  if (const GModeCombatField* field = m_StateCtrl.GetCombatField()) return field->IsPlayState();
  GLog::LogWarning("current mode is not combatField. {0}", GetCurrentMode());
  return false;
}

Type_Loading GMainModeMgr::GetLoadingType() const {
  std::optional<Type_Field> fieldType;
  // Without user data or a field row, fieldType stays empty and the rule has only the target mode
  // to go by. The target is m_NewModeType, which is already set before the page opens, while
  // GetCurrentMode still names the old mode.
  if (GUserDataMgr* user = GUserDataMgr::Get())
    if (const DBC_Field* field = user->GetFieldTable()) fieldType = static_cast<Type_Field>(field->FieldType);
  return TypeRules::LoadingTypeOfModeChange(m_NewModeType, fieldType);
}

void GMainModeMgr::OnBattleFieldPlay() {
  if (!IsBattleFieldMode()) return;
  if (GModeCombatField* field = m_StateCtrl.GetCombatField()) {
    field->OnBattleFieldPlay();
    return;
  }
  GLog::LogWarning("current mode is not battlefield. {0}", GetCurrentMode());
}

void GMainModeMgr::OnGameResult(const std::any& data) {
  // Unlike OnBattleFieldPlay, this reaches any current mode that is a GModeCombatField, not just
  // BattleField.
  if (GModeCombatField* field = m_StateCtrl.GetCombatField()) {
    field->OnGameResult(data);
    return;
  }
  GLog::LogWarning("current mode is not combatfield. {0}", GetCurrentMode());
}

void GMainModeMgr::OnStartCameraAnimation() { m_StateCtrl.OnStartCameraAnimation(); }

void GMainModeMgr::OnEndCameraAnimation() { m_StateCtrl.OnEndCameraAnimation(); }

void GMainModeMgr::OpenNotificationWindow() {
  if (GModeBase* mode = m_StateCtrl.GetCurrentMode()) mode->OnPreviewNotification();
}

void GMainModeMgr::CleanupRes() {
  // Most managers below are reached through a null or IsSafe check, so a missing one skips only
  // its own step; the phase frames are cleared on every call.
  GObjectMgr* objects = GObjectMgr::Get();
  // The own character, unless the field's end took it out already (the tutorial field's does).
  if (objects && GAvatar::IsCreated() && objects->IsRegistered(GAvatar::Get()->GetObjectID()))
    objects->Remove(GAvatar::Get()->GetObjectID());
  if (GTutorialMgr* tutorial = GTutorialMgr::Existing()) tutorial->SkipCurrentTutorial();
  // Runs after the own character has been removed by its id, so that removal still finds it
  // registered.
  if (objects) objects->Clear(false);
  if (GTweenerMgr::IsSafe()) GTweenerMgr::Get()->RemoveAll();
  if (GProjectileMgr::IsSafe()) GProjectileMgr::Get()->RemoveAll();
  if (GNpcPool* npcs = GNpcPool::Get()) npcs->Destroy();
  if (GMonsterPool* monsters = GMonsterPool::Get()) monsters->Destroy();
  if (GTargetManager::IsSafe()) GTargetManager::Get()->EndTarget();
  Phase::GPhaseFrameMgr::Get()->Clear();
  if (auto* frames = Tutorial::GTutorialFrameMgr::Existing()) frames->Clear();
  if (GChatMgr* chat = GChatMgr::Get()) chat->SetBattleMode(false);
  if (GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get()) entry->Destroy();
  if (GItemMgr::IsSafe()) GItemMgr::Get()->DestroyInstance();
}
