#pragma once
// Fixture of the tutorial's tests: the battle simulation's fixture (the
// client's handlers on a connection to the stand-in game server, the world's
// content, the simulated server on) with the interface's templates, a
// tutorial graph built by hand through the authoring operations, and marking
// steps that log their begin ("<tag>+") and end ("<tag>-"). GuideTutorialTest
// adds one guide tutorial row that runs whatever graph a test builds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Tutorial.h"
#include "stage/quest/QuestFSM.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "tutorial/GTutorialMgr.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialSupport.h"
#include "tutorial/simulation/SimulationTest.h"
#include "ui/framework/GUIMgr.h"

namespace tutorialtest {

inline std::vector<std::string>* g_log = nullptr;

// A step that logs its begin and end; it stays until something moves it.
class MarkStep : public Tutorial_StateBase {
 public:
  void OnStateBegin() override {
    Tutorial_StateBase::OnStateBegin();
    if (g_log) g_log->push_back(tag + "+");
  }
  void OnStateEnd() override {
    if (g_log) g_log->push_back(tag + "-");
  }
  std::string tag;

  BOOST_DESCRIBE_CLASS(MarkStep, (Tutorial_StateBase), (tag), (), ())
};

// An entry step whose start condition the test sets.
class GateStep : public Tutorial_Step {
 public:
  bool IsStartable() override { return open; }
  bool open = true;

  BOOST_DESCRIBE_CLASS(GateStep, (Tutorial_Step), (open), (), ())
};

class TutorialTest : public simtest::SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    testsupport::InstallInterfaceTemplates();
    GLog::Get()->AddType(eGLog::UIWarnning);
    GUIMgr::Get();
    g_log = &log;
  }
  void TearDown() override {
    g_log = nullptr;
    SimulationTest::TearDown();
  }

  // An empty tutorial graph held by the frame manager, started.
  Quest::QuestFSM* MakeGraph() {
    auto* fsm = engine::GameObject::Create("TutorialGraph")->AddComponent<Quest::QuestFSM>();
    fsm->_Tutorial = true;
    FrameMgr()->SetTutorialFSM(fsm);
    return fsm;
  }
  // A state with a main step of kind T; returns the step.
  template <class T>
  static T* AddStep(Quest::QuestFSM* fsm, int32_t tutorialStep = 0, int32_t next = 0) {
    Quest::State* state = fsm->CreateState();
    T* step = state->AddBehaviour<T>();
    step->_TutoralStepID = tutorialStep;
    step->m_NextSequence.stateID = next;
    return step;
  }
  // a's next state is b's.
  static void Link(Tutorial_StateBase* a, Tutorial_StateBase* b) { a->m_NextSequence.stateID = b->stateID(); }
  static MarkStep* AddMark(Quest::QuestFSM* fsm, const std::string& tag, int32_t tutorialStep = 0, int32_t next = 0) {
    MarkStep* step = AddStep<MarkStep>(fsm, tutorialStep, next);
    step->tag = tag;
    return step;
  }
  static Tutorial::GTutorialFrameMgr* FrameMgr() { return Tutorial::GTutorialFrameMgr::Get(); }
  static GTutorialMgr* Tutorials() { return GTutorialMgr::Get(); }
  // The tag of the current state's main step ("" without one).
  static std::string Current(Quest::QuestFSM* fsm) {
    Quest::State* s = fsm->currentState();
    auto* step = s ? dynamic_cast<MarkStep*>(s->GetMainBehaviour()) : nullptr;
    return step ? step->tag : (s ? "#" + std::to_string(s->stateID()) : "");
  }
  // The TUTORIAL_LOG indexes the game server got.
  std::vector<std::string> TutorialLogs() const {
    return game.Bodies(static_cast<int16_t>(OperationCode::TUTORIAL_LOG));
  }

  std::vector<std::string> log;
};

// A guide tutorial (row 2004, on the store's opening) entered at a gate step.
class GuideTutorialTest : public TutorialTest {
 protected:
  static constexpr int32_t kGuideTutorial = 2004;
  std::string ExtraSql() const override {
    return SimulationTest::ExtraSql() + R"SQL(
      INSERT OR REPLACE INTO "Tutorial" ("ID", "TutorialName", "PreConditionID", "LevelCondition",
          "QuestCondition", "QuestProgressCondition", "EventType", "EventCondition") VALUES
        (2004, 'store', 0, 1, 0, 0, 11, 3003);
    )SQL";
  }
  // Starts the guide tutorial on `fsm` through a new gate step leading to
  // `first`; true once the graph has moved on to first's state.
  bool StartGuideAt(Quest::QuestFSM* fsm, Tutorial_StateBase* first) {
    Link(AddStep<GateStep>(fsm, kGuideTutorial), first);
    Step();
    Tutorials()->InitTutorialData(std::vector<int32_t>{});
    Tutorials()->StartTutorial(DBC_Tutorial::GetById(kGuideTutorial));
    return Tutorials()->IsPlaying() && testsupport::StepUntil(*m_engine, [&] {
      Quest::State* s = fsm->currentState();
      return s && s->GetMainBehaviour() == first;
    }, 2.0);
  }
};

}  // namespace tutorialtest
