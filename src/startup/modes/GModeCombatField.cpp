/*
 * Runs a card-battle field from loading to teardown. OnBegin queues the load steps in one named
 * task group, whose finish callback, OnTaskComplete, reports the begin; OnModeStart follows once
 * the loading page has closed and opens play, OnGameResult ends it, and OnEnd clears the field and
 * reports. These stages share m_CurrentState, which decides whether the player may move. The
 * chat's battle mode is set on begin and taken back on end.
 */
#include "startup/modes/GModeCombatField.h"

#include "cards/hand/GHandWindows.h"
#include "combat/GCombatWindows.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "combat/battle/GBattleControl.h"
#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GTaskMgr.h"
#include "handlers/GHandlerWindows.h"
#include "engine/tween/Tweens.h"
#include "masterdata/types/Type_Field.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "player/social/GChatMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/effects/GContentsEffectMgr.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/modes/GTask_AssetBundleCinemaLoadingField.h"
#include "startup/modes/GTask_AssetBundleLoadingField.h"
#include "startup/modes/GTask_CombatFieldStart.h"
#include "startup/GStartupWindows.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/touch/GTouchCtrl.h"
#include "tutorial/GTutorialFrameMgr.h"

void GModeCombatField::OnBegin(const std::any& customData) {
  GModeGameBase::OnBegin(customData);
  if (GFontAnimationMgr* texts = GFontAnimationMgr::Get()) texts->ModeStart();
  GHandWindows::Get().Create();
  if (GChatMgr* chat = GChatMgr::Get()) chat->SetBattleMode(true);
  GUserDataMgr* user = GUserDataMgr::Get();
  if (user) user->InitReviveOrderValue();
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(kGroupName, GStartupWindows::Get().LoadingPageProgress());
  // With no group none of the steps below are queued and OnTaskComplete is not called, so the
  // begin stays unreported.
  if (!group) return;
  group->Begin();
  // The mode being begun is already the current state.
  group->AddTaskAtLast(std::make_shared<GTask_AssetBundleLoadingField>(user ? user->GetCurrentField() : 0, GetTypeID()));
  group->AddTaskAtLast(std::make_shared<GTask_CombatFieldStart>());
  group->AddTaskAtLast(FunctionTask([this] { PreLoadEnv(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadUI(); }));
  // PreLoadFSM instantiates the field's phase and quest prefabs, so it stands before PreLoadNpc
  // and PreLoadCinema, which turn to the phase frame manager.
  group->AddTaskAtLast(FunctionTask([this] { PreLoadFSM(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadNpc(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadCinema(); }));
  group->AddTaskAtLast(std::make_shared<GTask_AssetBundleCinemaLoadingField>());
  group->AddTaskAtLast(FunctionTask([this] { InitCutScene(); }));
  group->AddTaskAtLast(FunctionTask([this] { BeforeGameStart(); }));
  group->Play([this] { OnTaskComplete(); });
}

void GModeCombatField::PreLoadUI() {
  GModeGameBase::PreLoadUI();
  GStartupWindows::Get().LoadFade();
}

// The last step of the loading group: the scene and the pre-loads are done, but the begin is not
// yet reported. The avatar's level and experience are noted here as the values from before the
// match.
void GModeCombatField::BeforeGameStart() {
  GStartupWindows::Get().ResetHudBoss();
  GTouchCtrl::Get()->Init(false);
  GHandWindows::Get().Init();
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->SetSceneEnvironment();
  GUserDataMgr* user = GUserDataMgr::Get();
  if (GAvatar::IsCreated() && user)
    if (std::shared_ptr<GPlayerData> avatar = GAvatar::Get()->GetPlayerData())
      user->SetCurrentLevExp(avatar->Level, avatar->Exp);
}

// Auto play learns of the mode before the begin is reported. The loot pre-load comes after the
// report and so does not hold it back.
void GModeCombatField::OnTaskComplete() {
  GAutoPlayMgr::Get()->OnModeChange(GetTypeID());
  if (GAvatar::IsCreated()) GAvatar::Get()->SetPhaseStart(false);
  ReportBegin();
  if (GContentsEffectMgr* loot = GContentsEffectMgr::Get()) loot->PreLoad();
}

// The mode is tested before the party: ArenaField with inParty true gives the opponent text,
// RaidField with inParty true the party text, and RaidField without a party an empty string, for
// which OnModeStart shows no message.
std::string GModeCombatField::WaitingText(eModeType mode, bool inParty) {
  if (mode == eModeType::ArenaField || mode == eModeType::PVPField) return kOpponentWaitText;
  if (inParty) return kPartyWaitText;
  return {};
}

void GModeCombatField::OnModeStart() {
  GModeGameBase::OnModeStart();
  const bool inParty = GAvatar::IsCreated() && GAvatar::Get()->HasParty();
  const std::string waiting = WaitingText(GetTypeID(), inParty);
  if (!waiting.empty())
    GHandlerWindows::Get().ShowSystemMessage(waiting, kWaitTextSeconds);
  // Set before the deck is chosen and the battle control initialised, so both already find the
  // field in Play. It also replaces a Finish left from this object's last match.
  m_CurrentState = eFieldState::Play;
  GHandWindows::Get().DeckChoose();
  if (GBattleControl* battle = GBattleControl::Get()) battle->Initialize();
}

// Touch input is off while the start camera runs; OnEndCameraAnimation has to follow, or the
// player stays without touch control.
void GModeCombatField::OnStartCameraAnimation() { GTouchCtrl::Get()->SetActive(false); }

void GModeCombatField::OnEndCameraAnimation() { GTouchCtrl::Get()->SetActive(true); }

// Overrides call this first, so that CanMove is already false and the hand hidden when their
// result window opens.
void GModeCombatField::OnGameResult(const std::any&) {
  m_CurrentState = eFieldState::Finish;
  GStartupWindows::Get().CloseHeadups();
  GHandWindows::Get().Hide();
}

void GModeCombatField::ShowResultWindow(Type_Field type, const std::any& record) {
  GCombatWindows::Get().ShowBattleResult(type, BattleResultOf(record));
}

void GModeCombatField::AutoPlayResult(bool success, eGAutoPlayState state) {
  // After a loss, or when auto play is not running, its state is left unchanged.
  if (!success || !GAutoPlayMgr::IsRunning()) return;
  GAutoPlayMgr::Get()->OnModeChangeType(state);
}

void GModeCombatField::OnEnd() {
  GModeGameBase::OnEnd();
  if (GAvatar::IsCreated()) {
    GAvatar* avatar = GAvatar::Get();
    avatar->SetPhaseStart(true);
    // Stops the avatar at the position it already has, so the stop does not displace it.
    avatar->MoveStop(avatar->GetPos(), true);
  }
  // Tweens are killed before the hand, the field objects and the projectiles are cleared, so that
  // none goes on moving something already gone.
  engine::Tweens::KillAll();
  GHandWindows::Get().Destroy();
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->Reset();
  if (GObjectMgr* objects = GObjectMgr::Get()) objects->Clear(false);
  if (GTweenerMgr::IsSafe()) GTweenerMgr::Get()->RemoveAll();
  if (GProjectileMgr::IsSafe()) GProjectileMgr::Get()->RemoveAll();
  GAutoPlayMgr::Get()->ForceClosePopupDiactive();
  ReleaseBattleFieldPools();
  if (Tutorial::GTutorialFrameMgr* frames = Tutorial::GTutorialFrameMgr::Existing()) frames->Clear();
  if (GChatMgr* chat = GChatMgr::Get()) chat->SetBattleMode(false);
  // Reported last: the state machine may carry on with the change only when the field has been
  // torn down.
  ReportEnd();
}
