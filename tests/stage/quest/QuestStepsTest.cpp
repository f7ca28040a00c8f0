// The quest steps' own behaviour: the timers that move the frame manager's
// state and stop with their state, the cinema of a scene already loaded, the
// progress step's dialogue shortcut, and the authoring of the steps'
// parameter objects.

#include <gmock/gmock.h>

#include "QuestFixture.h"
#include <fstream>
#include <iterator>

#include "engine/ObjectTemplate.h"
#include "engine/cinema/Cutscene.h"
#include "presentation/camera/GGameCameraManager.h"
#include "support/GameCamera.h"
#include "startup/GSceneSettingMgr.h"

namespace {

using questtest::LogStep;
using ::testing::Contains;
using ::testing::Not;

class QuestStepsTest : public questtest::QuestTest {
 protected:
  bool IsCurrent(Quest::QuestFSM* fsm, Quest::StateBehaviour* step) {
    return fsm->currentState() && fsm->currentState()->stateID() == step->stateID();
  }
};

TEST_F(QuestStepsTest, AWaitMovesTheGraphOnOnlyForTheEntryOfItsStateThatStartedIt) {
  Quest::QuestFSM* fsm = MakeGraph(501);
  auto* wait = AddStep<Quest::Quest_Waiting>(fsm);
  LogStep* after = AddLog(fsm, "after", Type_QuestStep::None);
  LogStep* run = AddLog(fsm, "run", Type_QuestStep::Progress);
  LogStep* runNext = AddLog(fsm, "runNext", Type_QuestStep::None);
  wait->m_NextSequence.stateID = after->stateID();
  run->m_NextSequence.stateID = runNext->stateID();
  Step();
  SetQuest(501, Type_QuestStep::None);

  // A wait of 0 moves on in the next frame.
  wait->_Duration = 0.0f;
  ASSERT_TRUE(Frames()->SequenceTransition(wait->stateID()));
  EXPECT_TRUE(IsCurrent(fsm, wait));
  Step();
  EXPECT_EQ(Current(fsm), "after");

  // A quest update during a wait enters another state: the wait's end leaves it there.
  wait->_Duration = 2.0f;
  ASSERT_TRUE(Frames()->SequenceTransition(wait->stateID()));
  m_engine->StepSeconds(1.0f, 0.1f);
  SetQuest(501, Type_QuestStep::Progress);
  Frames()->ProgressCurrentQuest();
  EXPECT_EQ(Current(fsm), "run");
  m_engine->StepSeconds(2.0f, 0.1f);
  EXPECT_EQ(Current(fsm), "run");

  // The fade step blocks touches for its wait, then moves on.
  auto* fade = AddStep<Quest::Quest_FadeUI>(fsm);
  fade->m_FadeIn = fade->m_FadeOut = false;
  fade->m_FadeOutDuration = 0.5f;
  fade->m_NextSequence.stateID = after->stateID();
  ASSERT_TRUE(Frames()->SequenceTransition(fade->stateID()));
  m_engine->StepSeconds(0.3f, 0.1f);
  EXPECT_TRUE(IsCurrent(fsm, fade));
  m_engine->StepSeconds(0.4f, 0.1f);
  EXPECT_EQ(Current(fsm), "after");
}

// The cut-scene step plays its parameter object's cut scene and waits the
// object's duration; without a cut scene it moves on in the next frame. Its
// end stops the cut scene and gives the camera back.
TEST_F(QuestStepsTest, TheCutSceneStepWaitsItsCutScenesDurationAndStopsItAtItsEnd) {
  auto* timeline = engine::GameObject::Create("PhaseCut")->AddComponent<engine::Cutscene>();
  timeline->CutsceneID = 4;
  timeline->Duration = 30.0f;
  GGameCameraManager* camera = testsupport::MakeGameCamera();
  ASSERT_NE(camera, nullptr);
  Quest::QuestFSM* fsm = MakeGraph(501);
  auto* cut = AddStep<Quest::Quest_CutScene>(fsm);
  EXPECT_EQ(cut->_ClassType, Quest::Quest_Class_Type::CutScene);
  LogStep* after = AddLog(fsm, "after", Type_QuestStep::None);
  cut->m_NextSequence.stateID = after->stateID();
  Step();
  SetQuest(501, Type_QuestStep::None);
  struct Case {
    const char* what;
    int32_t cutsceneId;  // 0: no parameter object
    bool plays;
    float wait;
  };
  for (const Case& c : {Case{"its cut scene", 4, true, 1.5f}, Case{"no such cut scene", 9, false, 0.0f},
                        Case{"no parameter object", 0, false, 0.0f}}) {
    SCOPED_TRACE(c.what);
    cut->_Duration = 7.0f;
    cut->m_Implement.Reset();
    if (c.cutsceneId != 0) {
      cut->m_Implement.Reset(Param<Quest::Implement_CutScene>(fsm, {}));
      cut->m_Implement->m_CutsceneID = c.cutsceneId;
      cut->m_Implement->m_Duration = 1.5f;
    }
    ASSERT_TRUE(Frames()->SequenceTransition(cut->stateID()));
    camera->SetEnableCamera(false, cut->gameObject(), 50);  // as the cut scene's own camera track would
    EXPECT_EQ(timeline->IsPlaying(), c.plays);
    EXPECT_FLOAT_EQ(cut->_Duration, c.plays ? 1.5f : 7.0f);
    if (c.wait > 0) {
      m_engine->StepSeconds(c.wait - 0.2f, 0.1f);
      EXPECT_TRUE(IsCurrent(fsm, cut));
      m_engine->StepSeconds(0.3f, 0.1f);
    } else {
      Step();
    }
    EXPECT_EQ(Current(fsm), "after");
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_TRUE(camera->IsEanbleCamera());
  }
}

TEST_F(QuestStepsTest, TheProgressStepsDialogueShortcutMovesOnOneFrameAfterCarryingOn) {
  Quest::QuestFSM* fsm = MakeGraph(501);
  auto* run = AddStep<Quest::Quest_ProgressMiniScriptUI>(fsm);
  LogStep* next = AddLog(fsm, "next", Type_QuestStep::None);
  run->m_bDialog = true;
  run->m_NextSequence.stateID = next->stateID();
  Step();
  SetQuest(501, Type_QuestStep::Progress);
  Frames()->ProgressCurrentQuest();
  EXPECT_THAT(hud->log, Contains("Command QuestPopUpShow"));
  StepWith([] { Frames()->OnStateExec(); });  // the tap; its state entered again after the frame
  EXPECT_TRUE(IsCurrent(fsm, run));
  Step();
  EXPECT_EQ(Current(fsm), "next");
}

TEST_F(QuestStepsTest, ACinemaOfASceneAlreadyLoadedPlaysAtOnceAndStaysLoadedAfterwards) {
  ASSERT_TRUE(GSceneSettingMgr::Get()->AddSceneName("Cinema_Elder"));
  auto* cinemaCut = engine::GameObject::Create("Cinema")->AddComponent<engine::Cutscene>();
  cinemaCut->CutsceneID = 5;
  cinemaCut->IsCinema = true;
  cinemaCut->Duration = 1.0f;
  Quest::QuestFSM* fsm = MakeGraph(501);
  auto* cinema = AddStep<Quest::Quest_CinemaScene>(fsm);
  LogStep* after = AddLog(fsm, "after", Type_QuestStep::None);
  cinema->m_SceneName = "Cinema_Elder";
  cinema->m_CutsceneID = 5;
  cinema->m_NextSequence.stateID = after->stateID();
  Step();
  SetQuest(501, Type_QuestStep::None);
  ASSERT_TRUE(Frames()->SequenceTransition(cinema->stateID()));
  EXPECT_THAT(windows, Contains("Show GUICutsceneFrameWindow"));
  EXPECT_FLOAT_EQ(cinema->_Duration, 1.0f);
  m_engine->StepSeconds(0.5f, 0.1f);
  EXPECT_TRUE(IsCurrent(fsm, cinema));
  // The frame's close (its skip) moves on in the next frame.
  ASSERT_TRUE(frameClose);
  frameClose();
  Step();
  Step();
  EXPECT_EQ(Current(fsm), "after");
  EXPECT_THAT(windows, Contains("Close GUICutsceneFrameWindow"));
  EXPECT_TRUE(GSceneSettingMgr::Get()->IsLoadedScene("Cinema_Elder"));

  // A name that is not a plain scene name is never loaded.
  cinema->m_SceneName = "../Other";
  windows.clear();
  ASSERT_TRUE(Frames()->SequenceTransition(cinema->stateID()));
  EXPECT_THAT(windows, Not(Contains("Show GUICutsceneFrameWindow")));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "is not a scene name"));
}

TEST_F(QuestStepsTest, AuthoringMakesOrMovesEachStepsParameterObject) {
  Quest::QuestFSM* fsm = MakeGraph(501);
  Quest::State* offerState = nullptr;
  Quest::State* moveState = nullptr;
  Quest::State* runState = nullptr;
  Quest::State* plainState = nullptr;
  auto* offer = AddStep<Quest::Quest_StartDialog>(fsm, &offerState);
  AddStep<Quest::Quest_MoveToRandomPos>(fsm, &moveState);
  AddStep<Quest::Quest_ProgressMiniScriptUI>(fsm, &runState);
  AddStep<Quest::Quest_ShowHUD>(fsm, &plainState);
  // NPC objects numbered 0 and 3 in the scene: the next one takes 4.
  engine::GameObject::Create("Implement_SpawnNpc_0")->AddComponent<Quest::Implement_SpawnNpc>();
  engine::GameObject::Create("Implement_SpawnNpc_3")->AddComponent<Quest::Implement_SpawnNpc>();
  engine::Component* made = fsm->CreateSequenceParameter(offerState, engine::Vector3(2, 0, 3));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->GetName(), "Implement_SpawnNpc_4");
  EXPECT_EQ(offer->m_Implement.Get(), made);
  EXPECT_EQ(made->transform()->parent(), fsm->transform());
  // Again: the same object moves.
  EXPECT_EQ(fsm->CreateSequenceParameter(offerState, engine::Vector3(7, 0, 7)), made);
  EXPECT_FLOAT_EQ(made->transform()->position().x, 7.0f);
  // The move and progress steps number their walk targets in one sequence.
  EXPECT_EQ(fsm->CreateSequenceParameter(moveState, {})->gameObject()->GetName(), "Implement_MoveToRandomPos_0");
  EXPECT_EQ(fsm->CreateSequenceParameter(runState, {})->gameObject()->GetName(), "Implement_MoveToRandomPos_1");
  // A common step, or no state, makes none.
  EXPECT_EQ(fsm->CreateSequenceParameter(plainState, {}), nullptr);
  EXPECT_EQ(fsm->CreateSequenceParameter(nullptr, {}), nullptr);
}

// The sample field's quest graph as the game mode makes it from its template:
// each step the server reports enters its state; the lines follow each other.
TEST_F(QuestStepsTest, TheSampleFieldsQuestGraphFollowsTheQuestsSteps) {
  std::ifstream in(std::string(CLIENT_DATA_DIR) + "/Resources/QuestFSM/StoneDesert.prefab");
  ASSERT_TRUE(in) << "the sample graph";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto t = engine::ObjectTemplate::Parse(text, "QuestFSM/StoneDesert", &error);
  ASSERT_TRUE(t) << error;
  ASSERT_NE(t->Instantiate(), nullptr);
  Step();
  Quest::QuestFSM* fsm = Quest::QuestFSM::FindFSM(100101);
  ASSERT_NE(fsm, nullptr);
  EXPECT_EQ(fsm->currentState(), nullptr);
  auto stateOf = [&] { return fsm->currentState() ? fsm->currentState()->stateID() : 0; };
  const std::pair<Type_QuestStep, int32_t> steps[] = {
      {Type_QuestStep::StandbyAccept, 1}, {Type_QuestStep::Progress, 5}, {Type_QuestStep::StandbyComplete, 6}};
  for (const auto& [step, state] : steps) {
    SetQuest(100101, step);
    Frames()->ProgressCurrentQuest();
    EXPECT_EQ(stateOf(), state) << ToString(step);
  }
  ASSERT_TRUE(Frames()->SequenceTransition(2));
  auto* line = dynamic_cast<Quest::Quest_Dialog*>(fsm->currentState()->GetMainBehaviour());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->m_QuestScriptID, 1701);
  line->DialogResult(Quest::Quest_Dialog::eSeqType::Ok);
  EXPECT_EQ(stateOf(), 3);
  // The skip from the first line lands on the last line of the chain.
  Frames()->SequenceSkip(2);
  EXPECT_EQ(stateOf(), 3);
}

}  // namespace
