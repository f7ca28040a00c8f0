// The presentation steps in a running graph: the order of their calls to the
// targeting control and the windows, the cinema's timeline and
// camera, the boss entrance's name title and fade, the fade step's two flags,
// the PvP result's slow motion, and the HUD commands of the mission steps and
// the game start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle/GBattleControl.h"
#include "core/GTime.h"
#include "engine/GameObject.h"
#include "engine/cinema/Cutscene.h"
#include "player/GUserDataMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GMainModeMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/Seq_CameraLookAt.h"
#include "stage/phase/Seq_ChangeCamera.h"
#include "stage/phase/Seq_CinemaScene.h"
#include "stage/phase/Seq_CutSceneBossKill.h"
#include "stage/phase/Seq_CutSceneBoss.h"
#include "stage/phase/Seq_FadeUI.h"
#include "stage/phase/Seq_GameResult.h"
#include "stage/phase/Seq_GameStart.h"
#include "stage/phase/Seq_QuestDefense.h"
#include "stage/phase/Seq_QuestGuard.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "support/RecordingHud.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/camera/GGameCameraModeStateCtrl.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/hud/GHUDMgr.h"
#include "StageSeamLog.h"

namespace {

using Phase::GPhaseFrameMgr;
using Lines = std::vector<std::string>;
using FadeState = GUIFadeWindow::eState;

class PresentationStepsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    EnableLog();
    stagetest::BindRecorders(m_seams);
    m_fsm = engine::GameObject::Create("Graph")->AddComponent<Phase::PhaseFSM>();
    m_rest = m_fsm->CreateState();
  }
  // A state of its own holding the step.
  template <class S>
  S* Add() {
    Phase::State* s = m_fsm->CreateState();
    S* step = s->AddBehaviour<S>();
    m_states.push_back(s);
    return step;
  }
  // The server names the step's state (the graph starts on its first frame);
  // the log holds what follows.
  void Begin(const Phase::StateBehaviour* step) {
    if (!m_started) Step();
    m_started = true;
    Log().clear();
    GPhaseFrameMgr::Get()->SequenceTransition(step->stateID());
  }
  // The server names a state without steps.
  void End() {
    Log().clear();
    GPhaseFrameMgr::Get()->SequenceTransition(m_rest->stateID());
  }
  // Frames of 0.05 s until `seconds` have passed.
  void Run(float seconds) { m_engine->StepSeconds(seconds, 0.05f); }
  // The screen covered by the fade window and resting there.
  void Cover() {
    mgr->LoadUI<GUIFadeWindow>();
    mgr->FadeOut(0.1f, static_cast<int32_t>(GUIFadeWindow::eType::BlackIn));
    Run(0.3f);
    ASSERT_TRUE(mgr->IsFade());
  }
  GUIFadeWindow* Fade() { return mgr->GetUI<GUIFadeWindow>(); }
  // A goblin (monster 2002) the object registry knows, at `pos`.
  GMonster* Goblin(const engine::Vector3& pos) {
    if (!m_world) {
      testsupport::SetUpWorldContent();
      testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
      m_world = true;
    }
    const uint64_t id = ObjectGuid::GetMonsterId(++m_serial, 2002).Full;
    auto data = testsupport::PlacedUnit<GMonsterData>(id, pos);
    GMonster* monster = GObjectMgr::Get()->CreateMonster(id, data);
    EXPECT_NE(monster, nullptr);
    return monster;
  }
  Lines& Log() { return m_seams.lines; }

  stagetest::SeamLog m_seams;
  bool m_world = false;
  uint32_t m_serial = 0;
  Phase::PhaseFSM* m_fsm = nullptr;
  Phase::State* m_rest = nullptr;
  std::vector<Phase::State*> m_states;
  bool m_started = false;
};

TEST_F(PresentationStepsTest, TheCinemaStepsTheHandAsideAndPlaysItsTimelineOnlyWhenOneIsLoaded) {
  auto* timeline = engine::GameObject::Create("Cinema_Intro")->AddComponent<engine::Cutscene>();
  timeline->IsCinema = true;
  timeline->CutsceneID = 5;
  timeline->Duration = 30;
  timeline->gameObject()->SetActive(false);
  GGameCameraManager* camera = GGameCameraManager::Get();
  ASSERT_NE(camera, nullptr);
  // A running guide's clock stands still while the cinema plays.
  engine::GameObject::Create("BattleControl")->AddComponent<GBattleControl>();
  GBattleControl* control = GBattleControl::Get();
  control->m_ActiveGuide = &control->m_Ground;
  GTimer& clock = control->m_Ground.GetTimer();
  clock.Start(100.0f);
  for (int32_t id : {5, 6}) {
    SCOPED_TRACE(id);
    const bool found = id == 5;
    auto* cinema = Add<Phase::Seq_CinemaScene>();
    cinema->m_CutsceneID = id;
    Begin(cinema);
    EXPECT_EQ(Log(), Lines{});
    EXPECT_TRUE(clock.IsPause());
    EXPECT_EQ(timeline->IsPlaying(), found);
    EXPECT_EQ(timeline->gameObject()->activeSelf(), found);
    EXPECT_EQ(camera->IsEanbleCamera(), !found);
    End();
    EXPECT_EQ(Log(), Lines{});
    EXPECT_FALSE(clock.IsPause());
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_FALSE(timeline->gameObject()->activeSelf());
    EXPECT_TRUE(camera->IsEanbleCamera());
    EXPECT_TRUE(mgr->IsFade());  // the black comes in over the end of the cinema
    EXPECT_EQ(Fade()->Type(), GUIFadeWindow::eType::BlackOut);
    Run(3.0f);
  }
}

TEST_F(PresentationStepsTest, TheBossEntranceShowsTheNameForItsDurationAndFadesInAfterItsWait) {
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_fields.sql"});
  GUserDataMgr::Get()->SetCurrentField(10012, 1);
  GPhaseFrameMgr::Get()->AddBossIndex(2002);
  auto* boss = Add<Phase::Seq_CutSceneBoss>();  // name at 0 for 1.5 s, fade-in after 0.5 s over 0.2 s
  engine::GameObject::Create("BattleControl")->AddComponent<GBattleControl>();
  GBattleControl* control = GBattleControl::Get();
  Cover();
  Begin(boss);
  EXPECT_EQ(Log(), Lines{});
  EXPECT_FALSE(control->IsStart());  // the boss ends any choice of a target
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "보스를 찾을수 없습니다"));
  Log().clear();
  Run(0.3f);
  EXPECT_EQ(Log(), (Lines{"Windows.Show(GUIWindowStageBossName,2002)"}));
  EXPECT_NE(Fade()->State(), FadeState::FadeOut);  // still waiting
  Run(0.3f);
  EXPECT_EQ(Fade()->State(), FadeState::FadeOut);  // uncovering
  Log().clear();
  Run(1.0f);
  EXPECT_EQ(Log(), (Lines{"Windows.Close(GUIWindowStageBossName)"}));
  End();
  EXPECT_EQ(Log(), (Lines{"Windows.Close(GUIWindowStageBossName)"}));

  // Left before the name's end: the title closes at once and not again.
  Begin(boss);
  Run(0.5f);
  End();
  Log().clear();
  Run(2.0f);
  EXPECT_EQ(Log(), Lines{});

  // Without a field row nothing begins, and the end still puts the hand back.
  GUserDataMgr::Get()->SetCurrentField(4242, 1);
  Begin(boss);
  EXPECT_EQ(Log(), Lines{});
  End();
  EXPECT_EQ(Log(), (Lines{"Windows.Close(GUIWindowStageBossName)"}));
}

// Covering always takes m_FadeInDuration and uncovering m_FadeOutDuration.
TEST_F(PresentationStepsTest, TheFadeStepCoversAndUncoversByItsTwoFlags) {
  struct Case {
    bool fadeIn, fadeOut;
    bool coveredBefore;
    bool coveredAfterBegin;  // once the begin's fade has run its course
    bool coveredAfterEnd;    // a second after the end
  };
  const Case cases[] = {
      {true, false, true, false, false},   // only uncovers, on begin
      {false, true, false, true, true},    // covers on begin and stays covered
      {true, true, false, true, false},    // covers on begin, uncovers on end
      {false, false, false, false, false}, // neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fadeIn) + std::to_string(c.fadeOut));
    mgr->LoadUI<GUIFadeWindow>();
    if (c.coveredBefore) Cover();
    auto* fade = Add<Phase::Seq_FadeUI>();
    fade->m_FadeIn = c.fadeIn;
    fade->m_FadeOut = c.fadeOut;
    fade->m_FadeInDuration = 0.4f;
    fade->m_FadeOutDuration = 0.3f;
    Begin(fade);
    Run(0.6f);
    EXPECT_EQ(mgr->IsFade(), c.coveredAfterBegin);
    End();
    EXPECT_EQ(Fade()->State() == FadeState::FadeOut, c.coveredAfterBegin && !c.coveredAfterEnd);
    Run(1.0f);
    EXPECT_EQ(mgr->IsFade(), c.coveredAfterEnd);
    if (c.coveredAfterEnd) {
      mgr->FadeIn(0.1f);
      Run(0.5f);
    }
  }
}

TEST_F(PresentationStepsTest, OnlyThePvpResultSlowsTheGame) {
  GTime* time = GTime::Get();
  ASSERT_NE(time, nullptr);
  for (eModeType mode : {eModeType::OpenField, eModeType::PVPField}) {
    SCOPED_TRACE(ToString(mode));
    testsupport::EnterInstantMode(mode);  // behind its loading page
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GMainModeMgr::Get()->GetCurrentMode() == mode; }));
    const size_t before = time->GetRequestCount();
    Begin(Add<Phase::Seq_GameResult>());
    if (mode != eModeType::PVPField) {
      EXPECT_EQ(time->GetRequestCount(), before);
      continue;
    }
    ASSERT_EQ(time->GetRequestCount(), before + 1);
    ASSERT_NE(time->GetCurrentTimeScale(), nullptr);
    EXPECT_FLOAT_EQ(time->GetCurrentTimeScale()->m_TimeScale, 0.2f);
    EXPECT_FLOAT_EQ(time->GetCurrentTimeScale()->m_DurationTime, 4.0f);
  }
}

// The boss kill slows the game for the step's duration and stills the camera's
// shaking; its end forgets the stage's boss.
TEST_F(PresentationStepsTest, TheBossKillSlowsTheGameStopsTheShakeAndForgetsTheBossAtItsEnd) {
  GTime* time = GTime::Get();
  GGameCameraManager* camera = GGameCameraManager::Get();
  ASSERT_NE(time, nullptr);
  ASSERT_NE(camera, nullptr);
  auto* kill = Add<Phase::Seq_CutSceneBossKill>();
  kill->m_TimeScale = 0.3f;
  kill->_Duration = 2.0f;
  GPhaseFrameMgr::Get()->AddBossIndex(7);
  camera->EventActionShake(5.0f, {1, 1, 0}, 10, 90);
  ASSERT_FALSE(camera->CanSmoothUpdate());
  const size_t before = time->GetRequestCount();
  Begin(kill);
  ASSERT_EQ(time->GetRequestCount(), before + 1);
  ASSERT_NE(time->GetCurrentTimeScale(), nullptr);
  EXPECT_FLOAT_EQ(time->GetCurrentTimeScale()->m_TimeScale, 0.3f);
  EXPECT_FLOAT_EQ(time->GetCurrentTimeScale()->m_DurationTime, 2.0f);
  EXPECT_TRUE(camera->CanSmoothUpdate());  // no camera event left
  EXPECT_EQ(GPhaseFrameMgr::Get()->GetBossIndex(), 7);  // the boss is kept while the state runs
  End();
  EXPECT_EQ(GPhaseFrameMgr::Get()->GetBossIndex(), 0);
  EXPECT_EQ(time->GetRequestCount(), before + 1);  // the slow motion runs out by itself
  EXPECT_EQ(Log(), Lines{});
}

// The camera steps turn to a monster of the stage: the look-at step to the
// first of its table id, the change step watches the stage's boss with its own
// sockets, speed and distance. Without such a monster the camera stays.
TEST_F(PresentationStepsTest, TheCameraStepsTurnToTheirMonsterAndLeaveTheCameraWithoutOne) {
  GGameCameraManager* camera = GGameCameraManager::Get();
  ASSERT_NE(camera, nullptr);
  auto* lookAt = Add<Phase::Seq_CameraLookAt>();
  lookAt->m_LookAtID = 3333;  // none in the stage
  Begin(lookAt);
  EXPECT_EQ(camera->GetTargetObj(), nullptr);
  auto* change = Add<Phase::Seq_ChangeCamera>();
  change->m_SourceSocket = Type_Socket::WatchCamera;
  change->m_TargetSocket = Type_Socket::WatchCameraTarget;
  change->m_CameraAngleSpeed = 0.5f;
  change->m_CameraDistance = 7.0f;
  const size_t modes = camera->m_StateCtrl.m_ModeStack.size();
  Begin(change);  // no boss yet
  EXPECT_EQ(camera->m_StateCtrl.m_ModeStack.size(), modes);

  GMonster* first = Goblin({4, 0, 0});
  GMonster* second = Goblin({8, 0, 0});
  ASSERT_TRUE(first && second);
  lookAt->m_LookAtID = 2002;
  Begin(lookAt);
  EXPECT_EQ(camera->GetTargetObj(), first);
  GPhaseFrameMgr::Get()->AddBossIndex(2002);
  Begin(change);
  ASSERT_EQ(camera->m_StateCtrl.m_ModeStack.size(), modes + 1);
  const GGameCameraModeHandle& watching = camera->m_StateCtrl.m_ModeStack.back();
  ASSERT_EQ(watching->m_Mode, eGameCameraMode::Watching);
  const auto& info = std::any_cast<const WatchCameraInfo&>(watching->m_CustomData);
  EXPECT_EQ(info.TargetObj.Get(), first);
  EXPECT_EQ(info.SourceSocket, Type_Socket::WatchCamera);
  EXPECT_EQ(info.TargetSocket, Type_Socket::WatchCameraTarget);
  EXPECT_FLOAT_EQ(info.CameraAngleSpeed, 0.5f);
  EXPECT_FLOAT_EQ(info.CameraDistance, 7.0f);
  End();  // the camera keeps what the steps set
  EXPECT_EQ(camera->m_StateCtrl.m_ModeStack.size(), modes + 1);
  EXPECT_EQ(camera->GetTargetObj(), first);
}

// A mission step shows the mission pop-up while it runs (when it has its
// spawn) and hides it at its end; the game start's end hands the time limit to
// the HUD's clock.
TEST_F(PresentationStepsTest, TheMissionStepsAndTheGameStartCommandTheCurrentHud) {
  testsupport::RecordingHud* hud = testsupport::RecordingHud::Install();
  auto* guard = Add<Phase::Seq_QuestGuard>();
  guard->m_Implement.Reset(engine::GameObject::Create("Guard")->AddComponent<Phase::Implement_QuestGuard>());
  auto* defense = Add<Phase::Seq_QuestDefense>();  // no spawn
  auto* start = Add<Phase::Seq_GameStart>();
  start->m_GameLimitTime = 90.5f;
  for (const Phase::StateBehaviour* step : std::vector<const Phase::StateBehaviour*>{guard, defense, start})
    Begin(step);
  End();
  EXPECT_EQ(hud->log, (Lines{"Command ShowUI_MissionPopUp", "Command HideUI_MissionPopUp",
                             "Command HideUI_MissionPopUp", "Command TimmerUpdate 90.5"}));
  EXPECT_FLOAT_EQ(GHUDMgr::Get()->CurModeInitTime(), 90.5f);
  EXPECT_EQ(Log(), Lines{});
}

}  // namespace
