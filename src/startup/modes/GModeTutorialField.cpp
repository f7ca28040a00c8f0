/*
 * Runs a battle simulated inside the client, from loading to teardown. OnBegin switches the
 * simulated server on and queues the loading steps in a task group, whose end calls OnTaskComplete
 * to finish the set-up and report the begin. The tutorial frame manager is the shared state:
 * PreLoadFSM gives it the step graph, the later pre-loads collect from that graph, and the cinema
 * task loads the scenes collected. OnEnd takes down the server, the graph and the world objects
 * before it reports the end.
 */
#include "startup/modes/GModeTutorialField.h"

#include "cards/hand/GHandWindows.h"
#include "combat/battle/GBattleFieldMgr.h"
#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GSingletoneMgr.h"
#include "core/GTaskMgr.h"
#include "engine/tween/Tweens.h"
#include "player/GUserDataMgr.h"
#include "player/social/GChatMgr.h"
#include "presentation/GPresentationWindows.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/GStartupWindows.h"
#include "startup/modes/GTask_AssetBundleLoadingField.h"
#include "startup/modes/GTask_AssetBundleTutorialCinemaLoadingField.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "tutorial/GTutorialMgr.h"
#include "tutorial/GTutorialWindows.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/touch/GTouchCtrl.h"
#include "net/GGameEvents.h"

void GModeTutorialField::OnBegin(const std::any& customData) {
  GModeGameBase::OnBegin(customData);
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(kGroupName, GStartupWindows::Get().LoadingPageProgress());
  // Without a group the begin stops here: the simulated server stays off and ReportBegin is not
  // reached.
  if (!group) return;
  group->Begin();
  // The field is set again when it already is the tutorial field: the user
  // data warns and the mode goes on.
  if (GUserDataMgr* user = GUserDataMgr::Get()) user->SetCurrentField(m_TutorialFieldId, 0);
  // Logged on the real connection: from here on the battle tutorial counts as
  // played, whether or not the player finishes it.
  GTutorialMgr::Get()->CompleteBattleTutorial();
  if (GVirtualServer* server = GVirtualServer::Get()) server->SetEnable(true);
  group->AddTaskAtLast(std::make_shared<GTask_AssetBundleLoadingField>(m_TutorialFieldId, eModeType::TutorialField));
  // Queued ahead of the other pre-loads because the NPC, card and cinema steps walk the graph
  // stored here; with no graph held they would collect nothing.
  group->AddTaskAtLast(FunctionTask([this] { PreLoadFSM(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadUI(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadNpc(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadCard(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadCinema(); }));
  group->AddTaskAtLast(FunctionTask([this] { PreLoadEnv(); }));
  // Has to follow PreLoadCinema, which fills the scene list that this task reads when it runs.
  group->AddTaskAtLast(std::make_shared<GTask_AssetBundleTutorialCinemaLoadingField>());
  group->AddTaskAtLast(FunctionTask([this] { InitCutScene(); }));
  group->Play([this] { OnTaskComplete(); });
}

// The name is turned into a prefab path; the frame manager keeps the graph made from it, so this
// mode holds no pointer to it.
void GModeTutorialField::PreLoadFSM() { Tutorial::GTutorialFrameMgr::Get()->PreLoad(kFrameName); }

void GModeTutorialField::PreLoadUI() {
  GModeGameBase::PreLoadUI();
  GTutorialWindows::Get().LoadTutorialWindows();
  GStartupWindows::Get().LoadHeadups();
  GPresentationWindows::Get().LoadFloatingTexts();
}

// The frame manager's PreLoad() empties its lists first, so this step must stay ahead of
// PreLoadCinema.
void GModeTutorialField::PreLoadNpc() {
  Tutorial::GTutorialFrameMgr::Get()->PreLoad();
  Tutorial::GTutorialFrameMgr::Get()->PreLoadBattleField();
  GBattleFieldMgr::Get()->PreLoad();
}

void GModeTutorialField::PreLoadCard() { Tutorial::GTutorialFrameMgr::Get()->PreLoadCard(); }

// The phase frames collect nothing in this mode: only the tutorial's steps.
void GModeTutorialField::PreLoadCinema() { Tutorial::GTutorialFrameMgr::Get()->PreLoadCinema(); }

// Touch stays off until OnEndCameraAnimation, so each start needs its matching end or the player
// is left without touch input.
void GModeTutorialField::OnStartCameraAnimation() { GTouchCtrl::Get()->SetActive(false); }

void GModeTutorialField::OnEndCameraAnimation() { GTouchCtrl::Get()->SetActive(true); }

void GModeTutorialField::OnTaskComplete() {
  // The simulation makes the avatar, so it may not exist yet at this point.
  if (GAvatar::IsCreated()) GAvatar::Get()->SetPhaseStart(true);
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->SetSceneEnvironment();
  if (GFontAnimationMgr* texts = GFontAnimationMgr::Get()) texts->ModeStart();
  GHandWindows::Get().Create();
  GTouchCtrl::Get()->Init(false);
  ReportBegin();
}

void GModeTutorialField::OnEnd() {
  GModeGameBase::OnEnd();
  // Done before the object manager is cleared below, because that removes the avatar as well.
  if (GAvatar::IsCreated()) GAvatar::Get()->SetPhaseStart(false);
  // The tutorial's end step has normally removed the server already; asking
  // for it would only make one to destroy.
  if (GVirtualServer::IsSafe()) {
    GVirtualServer* server = GVirtualServer::Get();
    server->Destroy();
    GSingletoneMgr::Get()->Remove(server);
  }
  GStartupWindows::Get().ShowHudAutoSpell();
  // Tweens end before the hand windows and world objects go, so that none keeps driving a
  // destroyed target.
  engine::Tweens::KillAll();
  GHandWindows::Get().Destroy();
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->Reset();
  if (GObjectMgr* objects = GObjectMgr::Get()) objects->Clear(true);
  if (GTweenerMgr::IsSafe()) GTweenerMgr::Get()->RemoveAll();
  if (GProjectileMgr::IsSafe()) GProjectileMgr::Get()->RemoveAll();
  ReleaseBattleFieldPools();
  // The graph goes with the field; the next use makes a fresh frame manager.
  if (Tutorial::GTutorialFrameMgr* frames = Tutorial::GTutorialFrameMgr::Existing()) {
    // The graph is destroyed through the manager's own reference, so this comes before the manager
    // itself is removed.
    frames->Destory();
    GSingletoneMgr::Get()->Remove(frames);
  }
  if (GChatMgr* chat = GChatMgr::Get()) chat->SetBattleMode(false);
  GTutorialWindows::Get().CloseTutorialGuide();
  GEventHub::Publish(GameEvent::Milestone{GameEvent::eMilestone::TutorialComplete});
  ReportEnd();
}
