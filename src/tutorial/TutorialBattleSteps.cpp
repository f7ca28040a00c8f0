/*
 * Implements the tutorial steps that stage a scripted fight: they create the actors in the virtual
 * world, run the battle, play cutscenes and dialogue, and close the tutorial. The preload passes
 * come first, where the player is created and monster ids and cinema scenes are registered;
 * entering a step then does its work in OnStateBegin. A step goes on by a timer, at once, or when
 * a callback reports the awaited event. Steps share the virtual world and its play state, and the
 * boss id kept by the frame manager. What a step hides, pauses or blocks for its own duration is
 * put back in its OnStateEnd.
 */
#include "tutorial/TutorialBattleSteps.h"

#include <functional>

#include "cards/hand/GHandWindows.h"
#include "combat/battle/GBattleControl.h"
#include "combat/battle/GBattleFieldMgr.h"
#include "core/GLog.h"
#include "core/GSingletoneMgr.h"
#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "engine/Engine.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_TutorialScript.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/sound/GBgmMgr.h"
#include "stage/GStageWindows.h"
#include "stage/phase/Implement_SpawnMonsterGroupObject.h"
#include "stage/phase/Implement_SpawnPlayerPosition.h"
#include "startup/GMainModeMgr.h"
#include "startup/GModeStartMgr.h"
#include "startup/GModeTimeMgr.h"
#include "startup/GPathUtil.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/GTask_StageBossName.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "tutorial/GTutorialMgr.h"
#include "tutorial/GTutorialWindows.h"
#include "tutorial/TutorialSupport.h"
#include "tutorial/simulation/GVirtualMonster.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GPlayer.h"

namespace {

using PlayState = GVirtualWorld::eWorldPlayState;
using Handler = GVirtualObject::OnCallBackFunc::Handler;
constexpr int kCinemaCameraOrder = 50;

bool IsGameModeCurrent() { return GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsGameMode(); }

void SetPlayState(PlayState state) {
  if (GVirtualWorld* world = Tutorial::World()) world->SetPlayState(state);
}

Tutorial::GTutorialFrameMgr* Frames() { return Tutorial::GTutorialFrameMgr::Get(); }

GVirtualObject* UnitOf(const ObjectArray& args) {
  if (args.empty()) return nullptr;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
  // exact: an argument stored as a derived pointer type would not be found.
  if (auto* unit = std::any_cast<GVirtualObject*>(&args[0])) return *unit;
  return nullptr;
}

GMonster* FirstClientMonster(int32_t tableId) {
  if (!GObjectMgr::IsSafe()) return nullptr;
  const std::vector<GMonster*> found = GObjectMgr::Get()->FindMonster(tableId);
  return found.empty() ? nullptr : found.front();
}

// Camera, bookkeeping, hand and option button: what both ends of a tutorial do.
void FinishTutorial(engine::GameObject* stepObject) {
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->RestoreCameraStete(stepObject);
  // This clears the running tutorial, so events can start another one from here on.
  GTutorialMgr::Get()->CompleteCurrentTutorial();
  GHandWindows::Get().SetTouchEnable(true);
  GStageWindows::Get().ShowOptionButton();
}

}  // namespace

// ---- the fight

void Tutorial_BattleStart::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  BlockTouch(false);
  // The timer is optional. With a duration of 0 the step waits for its end condition or for the
  // world to reach the End state.
  if (_Duration > 0) m_NextCoroutine = StartNext(_Duration);
  GVirtualPlayer* player = Tutorial::AvatarPlayer();
  switch (m_eEndCondition) {
    case eBattleEndCondition::FirstDamage:
      if (player) player->CallBackFunc += Handler::Bind(this, &Tutorial_BattleStart::OnDamageEvent);
      break;
    case eBattleEndCondition::FirstAttack:
      if (player) player->CallBackFunc += Handler::Bind(this, &Tutorial_BattleStart::OnAttackEvent);
      break;
    case eBattleEndCondition::CheckHP:
      if (player) player->CallBackFunc += Handler::Bind(this, &Tutorial_BattleStart::OnChangeHPEvent);
      break;
    case eBattleEndCondition::CastSpell: {
      std::vector<GVirtualMonster*> monsters;
      if (GVirtualWorld* world = Tutorial::World()) world->FindObjects(monsters);
      // Only the first boss in the list is listened to; without one, the spell condition never
      // fires and the timer or the world's End state has to finish the step.
      for (GVirtualMonster* monster : monsters)
        if (monster->Template && monster->Template->MonsterType == static_cast<int32_t>(Type_Monster::Boss)) {
          monster->CallBackFunc += Handler::Bind(this, &Tutorial_BattleStart::OnSpellCast);
          break;
        }
      break;
    }
    default: break;
  }
  // Update ignores the world until this is set, so the End check starts only once the step is
  // fully set up.
  m_bUpdate = true;
  // Replaces whatever play state an earlier step left, such as the Pause set by
  // Tutorial_PauseGame.
  SetPlayState(PlayState::Idle);
}

void Tutorial_BattleStart::Update() {
  if (!m_bUpdate) return;
  GVirtualWorld* world = Tutorial::World();
  if (world && world->PlayState() == PlayState::End) MoveOn();
}

void Tutorial_BattleStart::OnStateEnd() {
  BlockTouch(true);
  m_bUpdate = false;
  // When an event ended the step, its timer may still be pending; left running, it would advance
  // the graph a second time from a later step.
  if (m_NextCoroutine) StopCoroutine(m_NextCoroutine);
  m_NextCoroutine = {};
}

void Tutorial_BattleStart::OnDamageEvent(const std::string& name, const ObjectArray& args) {
  // CallBackFunc carries all of the unit's events under different names, so each handler filters
  // by name first. It then unsubscribes by binding the same object and method again, so that later
  // hits do not move the graph on.
  if (name != "OnDamageEvent") return;
  if (GVirtualObject* unit = UnitOf(args)) unit->CallBackFunc -= Handler::Bind(this, &Tutorial_BattleStart::OnDamageEvent);
  MoveOn();
}

void Tutorial_BattleStart::OnAttackEvent(const std::string& name, const ObjectArray& args) {
  if (name != "OnAttackEvent") return;
  if (GVirtualObject* unit = UnitOf(args)) unit->CallBackFunc -= Handler::Bind(this, &Tutorial_BattleStart::OnAttackEvent);
  MoveOn();
}

void Tutorial_BattleStart::OnChangeHPEvent(const std::string& name, const ObjectArray& args) {
  if (name != "OnChangeHPEvent") return;
  GVirtualObject* unit = UnitOf(args);
  // The step ends at a tenth of full health or less. With HpMax 5000 it stays subscribed at 501
  // and moves on at 500.
  if (!unit || static_cast<float>(unit->Hp()) > static_cast<float>(unit->HpMax()) * 0.1f) return;
  unit->CallBackFunc -= Handler::Bind(this, &Tutorial_BattleStart::OnChangeHPEvent);
  MoveOn();
}

void Tutorial_BattleStart::OnSpellCast(const std::string& name, const ObjectArray& args) {
  if (name != "OnSpellCast" || args.size() < 2) return;
  const auto* spell = std::any_cast<int32_t>(&args[1]);
  // The second argument is the id of the spell being cast. Other spells leave the handler
  // subscribed, so the step keeps waiting for kBossSpell.
  if (!spell || *spell != kBossSpell) return;
  if (GVirtualObject* unit = UnitOf(args)) unit->CallBackFunc -= Handler::Bind(this, &Tutorial_BattleStart::OnSpellCast);
  MoveOn();
}

void Tutorial_AllKillMonster::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  // Without a virtual world there is nothing to kill, but the step still moves on so that the
  // tutorial cannot stall here.
  if (GVirtualWorld* world = Tutorial::World()) world->AllKillMonster();
  MoveOn();
}

// ---- the actors

void Tutorial_SpawnPlayer::Init() { _ClassType = Quest::Quest_Class_Type::PlayerSpawn; }

void Tutorial_SpawnPlayer::PreLoad() {
  if (!IsGameModeCurrent() || !m_Implement) return;
  Phase::Implement_SpawnPlayer* implement = m_Implement.Get();
  // Only the first marker of the list is used, since there is a single avatar player.
  Phase::Implement_SpawnPlayerPosition* at =
      implement->m_SpawnPlayerList.empty() ? nullptr : implement->m_SpawnPlayerList.front().Get();
  if (!at) {
    GLog::LogWarning("SpawnPlayer Not Found!!");
    return;
  }
  engine::Transform* place = at->transform();
  // The job supplies the base data, placed and turned like the marker; the assignments below then
  // override it with the values set on this step. Health and mana start full because current and
  // maximum get the same value.
  std::shared_ptr<GPlayerData> data =
      GPlayer::JobToPlayerData(Type_Job::Warrior, place->position(), place->eulerAngles().y);
  data->Name = m_CharName;
  data->Hp = data->HpMax = m_BasicHP;
  data->Mp = data->MpMax = m_BasicMP;
  data->RegenMP = 7000;
  data->School = 1;
  data->RunSpeed = static_cast<float>(m_RunSpeed);
  data->Level = m_CharLevel;
  data->Faction = 1;
  GVirtualWorld* world = Tutorial::World();
  // The player is created during preload, before any step is entered, so later steps can reach it
  // through Tutorial::AvatarPlayer.
  std::shared_ptr<GVirtualPlayer> player = world ? world->CreateAvatarPlayer(data, m_MinDmg, m_MaxDmg) : nullptr;
  if (!player) return;
  for (int32_t spell : kSpells) player->AddSpell(spell, 1.5f);
}

void Tutorial_SpawnPlayer::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  GModeTimeMgr::Get()->Begin();
  // The mode clock above starts in either case, but outside game mode the hand is not set up and
  // no timer for the next step is started.
  if (!IsGameModeCurrent()) return;
  GHandWindows::Get().Init();
  GHandWindows::Get().SetHandsShuffleCount(2, 2);
  StartNext(_Duration);
}

std::shared_ptr<GMonsterData> Tutorial_MonsterStats::MakeData(int32_t tableId, const engine::Vector3& pos,
                                                              float yaw) const {
  // The table gives the base data and the step overrides place, health, speed and level. An id
  // without data yields null, which the spawning steps pass on to the world's create call.
  std::shared_ptr<GMonsterData> data = GMonster::IndexToMonsterData(tableId);
  if (!data) return nullptr;
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  data->Head = yaw;
  data->Hp = data->HpMax = m_HP;
  data->RunSpeed = static_cast<float>(m_RunSpeed);
  data->Level = m_MonsterLevel;
  return data;
}

void Tutorial_SpawnMonsterGroup::Init() { _ClassType = Quest::Quest_Class_Type::MonsterSpawnGroup; }

void Tutorial_SpawnMonsterGroup::PreLoad() {
  if (!m_Implement) return;
  // Only registers the ids for loading; the monsters themselves are created when the step is
  // entered.
  for (const auto& marker : m_Implement->m_SpawnMonsterList)
    if (marker) GBattleFieldMgr::Get()->AddPreLoadMonster(marker->m_MonsterID);
}

void Tutorial_SpawnMonsterGroup::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  // Started before the checks below, so the graph goes on even when there is no world or no marker
  // to spawn from.
  StartNext(_Duration);
  GVirtualWorld* world = Tutorial::World();
  if (!m_Implement || !world) return;
  for (const auto& ref : m_Implement->m_SpawnMonsterList) {
    Phase::Implement_SpawnMonsterGroupObject* marker = ref.Get();
    const DBC_Monster* row = marker ? DBC_Monster::GetById(marker->m_MonsterID) : nullptr;
    // A marker that is empty or names an unknown monster is skipped alone; the rest of the group
    // still spawns.
    if (!row) continue;
    engine::Transform* at = marker->transform();
    auto monster = world->CreateMonster(MakeData(row->ID, at->position(), at->eulerAngles().y), row, m_MinDmg,
                                        m_MaxDmg);
    if (!monster) continue;
    monster->AddSpell(m_Spell01, 2.0f);
    monster->AddSpell(m_Spell02, 2.0f);
  }
}

void Tutorial_SpawnBoss::Init() { _ClassType = Quest::Quest_Class_Type::SpawnBoss; }

void Tutorial_SpawnBoss::PreLoad() {
  if (m_Implement) GBattleFieldMgr::Get()->AddPreLoadMonster(m_Implement->m_MonsterID);
}

void Tutorial_SpawnBoss::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  // Tutorial_CutSceneBoss reads this id back. The frame manager returns the first one in its list,
  // so after 301 and then 302 are added, 301 is still the answer until the list is cleared.
  if (m_Implement) Frames()->AddBossIndex(m_Implement->m_MonsterID);
  StartNext(_Duration);
  const DBC_Monster* row = m_Implement ? DBC_Monster::GetById(m_Implement->m_MonsterID) : nullptr;
  GVirtualWorld* world = Tutorial::World();
  if (!row || !world) return;
  engine::Transform* at = m_Implement->transform();
  auto boss = world->CreateBossMonster(MakeData(row->ID, at->position(), at->eulerAngles().y), row, m_MinDmg,
                                       m_MaxDmg);
  if (!boss) return;
  for (int32_t spell : {m_Spell01, m_Spell02, m_Spell03}) boss->AddSpell(spell, 2.0f);
}

void Tutorial_SpawnKavra::Init() { _ClassType = Quest::Quest_Class_Type::SpawnKavra; }

void Tutorial_SpawnKavra::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  // Records the id for later readers and starts the timer; this step creates no object itself.
  if (m_Implement) Frames()->AddKavraIndex(m_Implement->m_KavraID);
  StartNext(_Duration);
}

// ---- the staging

void Tutorial_CameraLookAt::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  // If the monster is not present on the client, the camera keeps its target and the step simply
  // waits out its duration.
  if (GMonster* monster = FirstClientMonster(m_LookAtID))
    if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->ChangeTarget(monster, 0.15f);
  StartNext(_Duration);
}

void Tutorial_CinemaPlay::PreLoadCinema() {
  // A scene is queued only while its tutorial is still to be played. A tutorial id of 0 counts as
  // complete, so such a step queues nothing.
  if (!GTutorialMgr::Get()->IsComplete(m_TutorialID)) Frames()->AddPreLoadScene(m_SceneName);
}

void Tutorial_CinemaPlay::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->Pause(true);
  BlockTouch(false);
  GHandWindows::Get().Hide();
  GSceneSettingMgr* scenes = GSceneSettingMgr::Get();
  if (scenes) scenes->SetCutSceneEnvironment();
  m_CutScene.Reset(scenes ? scenes->GetCinemaCutScene(m_CinemaID) : nullptr);
  engine::Cutscene* cinema = m_CutScene.Get();
  // Without the cutscene the step leaves straight away, and OnStateEnd undoes the sound,
  // environment and hand changes made above.
  if (!cinema) {
    StartNext(0.0f);
    return;
  }
  GStageWindows::Get().FadeScreenIn(2.0f);
  cinema->gameObject()->SetActive(true);
  // The camera is switched off in the name of this step's object; OnStateEnd passes the same
  // object to restore it.
  if (GGameCameraManager* camera = GGameCameraManager::Get())
    camera->SetEnableCamera(false, gameObject(), kCinemaCameraOrder);
  // The frame may outlive the step, so the callback holds a Ref and does nothing once the step is
  // gone.
  engine::Ref<Tutorial_CinemaPlay> self(this);
  std::function<void()> close = [self] {
    if (Tutorial_CinemaPlay* step = self.Get()) step->OnFrameClosed();
  };
  GStageWindows::Get().ShowCutsceneFrame(std::move(close));
  cinema->Play();
  // The step lasts as long as the cutscene itself, unless the player closes the frame sooner.
  m_Coroutine = StartNext(cinema->Duration);
}

void Tutorial_CinemaPlay::OnFrameClosed() {
  // The timer for the full length is stopped before a new one with no delay replaces it; with both
  // running, the graph would be advanced twice.
  if (m_Coroutine) StopCoroutine(m_Coroutine);
  m_Coroutine = StartNext(0.0f);
}

void Tutorial_CinemaPlay::OnStateEnd() {
  m_Coroutine = {};
  GStageWindows::Get().FadeScreenInForcibly(1.0f);
  if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->Pause(false);
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->SetSceneEnvironment();
  GHandWindows::Get().Show();
  if (engine::Cutscene* cinema = m_CutScene.Get()) {
    cinema->Stop();
    cinema->gameObject()->SetActive(false);
  }
  // The cutscene is stopped, hidden and let go before its scene is unloaded, so nothing here still
  // refers to an object of that scene.
  m_CutScene.Reset();
  UnLoadCinemaScene();
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->RestoreCameraStete(gameObject());
  GStageWindows::Get().CloseCutsceneFrame();
}

void Tutorial_CinemaPlay::UnLoadCinemaScene() {
  // A step without a scene name has nothing of its own to unload. Otherwise both the engine's
  // scene and the scene manager's record of it are dropped, which keeps the two in step.
  if (m_SceneName.empty()) return;
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().UnloadScene(m_SceneName);
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->RemoveLoadedScene(m_SceneName);
}

void Tutorial_CutSceneBoss::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? DBC_Field::GetById(user->GetCurrentField()) : nullptr;
  if (field) {
    if (!field->BossBGM.empty())
      if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->Play(GPathUtil::Get()->BuildSoundBGM(field->BossBGM), true);
  }
  // The id was recorded by Tutorial_SpawnBoss, so that step has to be entered earlier; with none
  // recorded the lookup uses id 0.
  if (GMonster* boss = FirstClientMonster(Frames()->GetBossIndex())) {
    m_Boss.Reset(boss);
    engine::Ref<Tutorial_CutSceneBoss> self(this);
    boss->PhaseDirectionStart([self] {
      if (Tutorial_CutSceneBoss* step = self.Get()) step->OnCutScene();
    });
  } else {
    GLog::LogWarning("보스를 찾을수 없습니다");
    OnCutScene();
  }
  if (m_ShowBossName) {
    ShowNameCoroutine = StartCoroutine(ShowName(m_BeginName));
    // Both delays count from the start of the step. With a begin of 1 second and a duration of 3,
    // the name appears at 1 and is closed at 4.
    EndNameCoroutine = StartCoroutine(EndName(m_BeginName + m_NameDuration));
  }
  if (m_FadeIn) StartCoroutine(FadeIn(m_FadeDuration));
  // Without a field row the scene still moves on after its duration.
  StartNext(_Duration);
  GHandWindows::Get().Hide();
  // Paired with SetControlRelease in OnStateEnd; a new early exit must not break that pair.
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlPause();
}

void Tutorial_CutSceneBoss::OnCutScene() {
  if (GMonster* boss = m_Boss.Get()) boss->PhaseDirectionEnd();
}

engine::Routine Tutorial_CutSceneBoss::ShowName(float t) {
  co_await engine::WaitForSeconds{t};
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("Tutorial_CutSceneBoss_ShowName", nullptr);
  // If the task group cannot be made or refuses to begin, the name is left out and the cutscene
  // goes on without it.
  if (!group || !group->Begin()) co_return;
  group->AddTaskAtLast(std::make_shared<GTask_StageBossName>(Frames()->GetBossIndex(), m_NameDuration));
  group->Play(nullptr);
}

engine::Routine Tutorial_CutSceneBoss::EndName(float t) {
  co_await engine::WaitForSeconds{t};
  GStageWindows::Get().CloseBossName();
}

engine::Routine Tutorial_CutSceneBoss::FadeIn(float t) {
  // The fade's length also serves as its delay: with 2 seconds, the fade starts at 2 and runs
  // until 4.
  co_await engine::WaitForSeconds{t};
  GStageWindows::Get().FadeScreenIn(m_FadeDuration);
}

void Tutorial_CutSceneBoss::OnStateEnd() {
  // Stopping the coroutines prevents a name from appearing after the scene has been left; closing
  // it below covers a name that is already on screen.
  if (ShowNameCoroutine) StopCoroutine(ShowNameCoroutine);
  if (EndNameCoroutine) StopCoroutine(EndNameCoroutine);
  ShowNameCoroutine = {};
  EndNameCoroutine = {};
  GStageWindows::Get().CloseBossName();
  GHandWindows::Get().Show();
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlRelease();
}

// ---- dialogue, pause, mana

void Tutorial_Dialog::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  BlockTouch(false);
  // Id 0 means no line was set, so the step moves on instead of waiting for an answer that cannot
  // come.
  if (m_TutorialScriptID == 0) {
    GLog::LogWarning("Script ID is 0");
    MoveOn();
    return;
  }
  engine::Ref<Tutorial_Dialog> self(this);
  std::function<void(bool)> result = [self](bool ok) {
    if (Tutorial_Dialog* step = self.Get()) step->DialogResult(ok);
  };
  // When the window cannot be shown, the result callback will not bring the graph forward, so the
  // step does it itself.
  if (!GTutorialWindows::Get().ShowTutorialDialog({m_TutorialScriptID, m_bSkipEnable}, std::move(result))) {
    GLog::LogWarning("GUITutorialMainWindow is Null");
    MoveOn();
  }
}

void Tutorial_Dialog::DialogResult(bool /*ok*/) {
  // Closed before the transition because the next state is entered at once: if that is another
  // dialogue step, closing afterwards would take away its line. The answer's value does not matter
  // here.
  GTutorialWindows::Get().CloseTutorialDialog();
  Frames()->SequenceTransition(GetNextStateID());
}

void Tutorial_Dialog::OnStateEnd() { BlockTouch(true); }

void Tutorial_PauseGame::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  // The pause outlasts this step, which moves on at once. It holds until a later step sets another
  // state, as Tutorial_RestartGame or Tutorial_BattleStart does.
  SetPlayState(PlayState::Pause);
  MoveOn();
}

void Tutorial_RestartGame::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  SetPlayState(PlayState::Idle);
  MoveOn();
}

void Tutorial_FillMP::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  if (GVirtualPlayer* player = Tutorial::AvatarPlayer()) player->SetMp(player->MpMax());
  MoveOn();
}

// ---- the ends

void Tutorial_Complete::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  // A final step: it starts no timer and does not move on, so the graph rests here once the
  // tutorial is marked as ended.
  FinishTutorial(gameObject());
  BlockTouch(false);
  GTutorialWindows::Get().DestroyTutorialMoveWindow(eTutorialMoveWindow::Joystick);
  GTutorialWindows::Get().DestroyTutorialMoveWindow(eTutorialMoveWindow::ClickMove);
}

void Tutorial_End::OnStateBegin() {
  Tutorial_StateBase::OnStateBegin();
  FinishTutorial(gameObject());
  BlockTouch(false);
  if (GVirtualServer::IsSafe()) {
    GVirtualServer* server = GVirtualServer::Get();
    // The server is disabled before it is removed from the singletons, and both happen before the
    // mode manager is told that the tutorial is over.
    server->SetEnable(false);
    GSingletoneMgr::Get()->Remove(server);
  }
  GModeStartMgr::Get()->EndTutorial();
}
