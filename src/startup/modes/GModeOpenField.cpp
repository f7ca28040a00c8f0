/*
 * Loads the open field, restores the player's context there and clears it on leaving. OnBegin
 * queues the steps; OnTaskComplete brings up the interface and reports the begin. OnModeStart then
 * queues notices and resumes the quest and automatic movement. The mode the player came from, read
 * from the mode manager, decides which content window reopens and whether entry notices appear.
 */
#include "startup/modes/GModeOpenField.h"

#include "account/GDPCtrl.h"
#include "account/GTapjoyMgr.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GLog.h"
#include "core/GTaskMgr.h"
#include "engine/tween/Tweens.h"
#include "masterdata/tables/DBC_Quest.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GQuestData.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/badges/GRewardNotifyMgr.h"
#include "player/badges/NewMarkType.h"
#include "player/items/GItemMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "stage/GStageWindows.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "stage/missions/GMissionMgr.h"
#include "stage/missions/GQuestMgr.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/GStartupWindows.h"
#include "startup/modes/GTask_AssetBundleLoadingField.h"
#include "startup/modes/GTask_AssetBundleTutorialCinemaLoadingField.h"
#include "startup/modes/GTask_OpenFieldStart.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonsterPool.h"
#include "world/movement/GOpenFieldMoveStateCtrl.h"
#include "world/npcs/GNpcPool.h"
#include "world/objects/GObjectMgr.h"
#include "world/touch/GTouchCtrl.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "net/GGameEvents.h"

void GModeOpenField::OnBegin(const std::any& customData) {
  GModeGameBase::OnBegin(customData);
  if (GFontAnimationMgr* texts = GFontAnimationMgr::Get()) texts->ModeStart();
  GStartupWindows::Get().StartChatBalloons();
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(kGroupName, GStartupWindows::Get().LoadingPageProgress());
  // When no group is made, none of the steps below run and the begin stays unreported.
  if (!group) return;
  group->Begin();
  GUserDataMgr* user = GUserDataMgr::Get();
  group->AddTaskAtLast(
      std::make_shared<GTask_AssetBundleLoadingField>(user ? user->GetCurrentField() : 0, eModeType::OpenField));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadEnv(); }));
  // The field's phase and quest prefabs are instantiated before the NPC group and cinema steps,
  // which ask the phase frame manager for their loads.
  group->AddTaskAtLast(FunctionTask([this] { PreLoadFSM(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadOpenFieldNpcGroup(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadCinema(); }));
  // Comes after PreLoadCinema, where the tutorial frames do their cinema pre-load, and before
  // InitCutScene, so that cutscenes are prepared once both cinema steps have ended.
  group->AddTaskAtLast(std::make_shared<GTask_AssetBundleTutorialCinemaLoadingField>());
  group->AddTaskAtLast(FunctionTask([this] { InitCutScene(); }));
  group->AddTaskAtLast(std::make_shared<GTask_OpenFieldStart>());
  // The HUD loads last, after the field start task; in a combat field it loads before the phase
  // graph.
  group->AddTaskAtLast(FunctionTask([this] { PreLoadUI(); }));
  group->Play([this] { OnTaskComplete(); });
}

void GModeOpenField::Update() { GStartupWindows::Get().UpdateNoticePopups(); }

// Adds the tutorial's cinemas to those of the stage phases; without a tutorial frame manager just
// the base part runs.
void GModeOpenField::PreLoadCinema() {
  GModeGameBase::PreLoadCinema();
  if (auto* frames = Tutorial::GTutorialFrameMgr::Existing()) frames->PreLoadCinema();
}

// Runs when the loading group has finished. The interface, the level and experience values, the
// items and auto play are set up before the event is published and the begin reported, so
// listeners find the field ready.
void GModeOpenField::OnTaskComplete() {
  // The open field passes true here, where the combat fields pass false.
  GTouchCtrl::Get()->Init(true);
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->SetSceneEnvironment();
  GStageWindows::Get().ShowHud();
  OpenContentUI();
  GUserDataMgr* user = GUserDataMgr::Get();
  if (GAvatar::IsCreated() && user)
    if (std::shared_ptr<GPlayerData> avatar = GAvatar::Get()->GetPlayerData())
      user->SetCurrentLevExp(avatar->Level, avatar->Exp);
  if (GItemMgr* items = GItemMgr::Get()) items->SetInit();
  GAutoPlayMgr::Get()->OnModeChange(eModeType::OpenField);
  if (user) user->ShowAttendance();
  GEventHub::Publish(GameEvent::OpenFieldEntered{});
  ReportBegin();
}

void GModeOpenField::OpenContentUI() {
  GMainModeMgr* modes = GMainModeMgr::Get();
  if (!modes) return;
  // Returns the player to the window the content was entered from: coming from ArenaField fades
  // the arena window in. BattleField, PVPField and CharacterSelect fall to the default and reopen
  // nothing.
  switch (modes->GetOldMode()) {
    case eModeType::RaidField:
      if (GEntryRaidMgr* raids = GEntryRaidMgr::Get()) raids->OpenMenuUI();
      break;
    case eModeType::TrainField: GStartupWindows::Get().ShowTraining(); break;
    case eModeType::WeekdayField: GStartupWindows::Get().FadeInDailyDungeon(); break;
    case eModeType::ArenaField: GStartupWindows::Get().FadeInArena(); break;
    default: break;
  }
}

// Runs once the loading page has closed, so notices and quest dialogs are not hidden behind it.
// The quest is taken up before automatic movement resumes.
void GModeOpenField::OnModeStart() {
  GModeGameBase::OnModeStart();
  OnPreviewNotification();
  ContinueQuest();
  GStartupWindows::Get().ResumeInfoAutoMove();
  GOpenFieldMoveStateCtrl::Get()->AutoMoveToSomeOne();
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::Membership);
  if (GMissionMgr* missions = GMissionMgr::Get()) missions->InitNewMark();
  GAutoPlayMgr::Get()->ShowEndType();
}

void GModeOpenField::OnPreviewNotification() {
  GMainModeMgr* modes = GMainModeMgr::Get();
  // The notices belong to entry from character selection; coming back from a raid, for example,
  // queues none.
  if (!modes || modes->GetOldMode() != eModeType::CharacterSelect) return;
  GStartupWindows::Get().QueuePlacementNotice();
  DPLoginType login = GDPCtrl::Get()->GetLoginType();
  // A guest or default login gets the account notice in addition to the placement notice, queued
  // after it.
  if (login == DPLoginType::DPLoginTypeGuest || login == DPLoginType::DPLoginTypeDefault)
    GStartupWindows::Get().QueueAccountNotice();
}

// Decides whether the quest goes on by itself after entry. An active quest must have a nonzero
// CompleteStatus and belong to the current field; with no active quest the checks are skipped and
// the frames are still progressed.
void GModeOpenField::ContinueQuest() {
  GQuestMgr* quests = GQuestMgr::Get();
  Quest::GQuestFrameMgr* frames = Quest::GQuestFrameMgr::Get();
  if (!quests) return;
  const GQuestData* quest = quests->GetActiveData();
  if (quest && quest->CompleteStatus == 0) {
    // The automatic request is dropped here, so that it does not fire on a later entry.
    quests->SetAutoStateExec(false);
    return;
  }
  if (quest) {
    frames->SetQuestData(*quest);
    const DBC_Quest* row = DBC_Quest::GetById(quest->QuestId);
    if (!row) {
      GLog::LogWarning("Wrong Quest contain now");
      return;
    }
    GUserDataMgr* user = GUserDataMgr::Get();
    // The quest data is already set at this point, but a quest whose OpenFieldID is 3 is not
    // progressed in field 5. The automatic request is dropped as well.
    if (!user || row->OpenFieldID != user->GetCurrentField()) {
      quests->SetAutoStateExec(false);
      return;
    }
  }
  frames->ProgressCurrentQuest();
  // The flag is read once and then cleared, so one request leads to at most one automatic
  // execution. Progress comes first, so OnStateExec acts on the state it leaves.
  if (quests->AutoStateExec()) frames->OnStateExec();
  quests->SetAutoStateExec(false);
}

void GModeOpenField::OnEnd() {
  GModeGameBase::OnEnd();
  if (GAvatar::IsCreated()) {
    GAvatar* avatar = GAvatar::Get();
    // Stopping at the avatar's own position ends its movement without displacing it.
    avatar->MoveStop(avatar->GetPos(), true);
    // False here, while a combat field's end sets true.
    avatar->SetPhaseStart(false);
  }
  Quest::GQuestFrameMgr::Get()->ClearDialogNpc();
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->Reset();
  if (GObjectMgr* objects = GObjectMgr::Get()) objects->Clear(false);
  if (GTweenerMgr::IsSafe()) GTweenerMgr::Get()->RemoveAll();
  if (GProjectileMgr::IsSafe()) GProjectileMgr::Get()->RemoveAll();
  GAutoPlayMgr::Get()->ForceClosePopupDiactive();
  GStartupWindows::Get().ClearWindowEffects();
  // These four clean-ups match the start of ReleaseBattleFieldPools. That helper is not used
  // because it would also end the target selection and clear the stage phase frames.
  if (GSoundMgr::IsSafe()) GSoundMgr::Get()->Destroy();
  if (GEffectMgr::IsSafe()) GEffectMgr::Get()->Clear();
  if (GNpcPool* npcs = GNpcPool::Get()) npcs->Destroy();
  if (GMonsterPool* monsters = GMonsterPool::Get()) monsters->Destroy();
  // Drops the registered refresh action, so that a reward notice arriving in the next mode does
  // not call into this field's interface.
  if (GRewardNotifyMgr* rewards = GRewardNotifyMgr::Get()) rewards->ClearRefreshAction();
  engine::Tweens::KillAll();
  GTapjoyMgr::Get()->ClearPlacement();
  // Stays last, so the change goes on only after the field's objects, pools and tweens are
  // cleared.
  ReportEnd();
}
