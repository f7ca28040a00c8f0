// The step classes as the graph editor makes them: the kind each one stamps,
// the parameter object the graph makes (or moves) for a state's main step, and
// the steps and commands that run nothing in the client.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StageSeamLog.h"
#include "engine/GameObject.h"
#include "stage/phase/Command_HideUI.h"
#include "stage/phase/Command_MoveToLocation.h"
#include "stage/phase/Command_ShowUI.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/Seq_BossResetPos.h"
#include "stage/phase/Seq_CutScene.h"
#include "stage/phase/Seq_IfTime.h"
#include "stage/phase/Seq_IfTimeStart.h"
#include "stage/phase/Seq_MoveToPosition.h"
#include "stage/phase/Seq_MoveToRandomPos.h"
#include "stage/phase/Seq_PhaseStart.h"
#include "stage/phase/Seq_PlayerResetPos.h"
#include "stage/phase/Seq_QuestDefense.h"
#include "stage/phase/Seq_QuestDestory.h"
#include "stage/phase/Seq_QuestGuard.h"
#include "stage/phase/Seq_ShowUI.h"
#include "stage/phase/Seq_ShowUIBossName.h"
#include "stage/phase/Seq_SpawnAlliedMonster.h"
#include "stage/phase/Seq_SpawnBoss.h"
#include "stage/phase/Seq_SpawnEnvMonster.h"
#include "stage/phase/Seq_SpawnKavra.h"
#include "stage/phase/Seq_SpawnMonsterGroup.h"
#include "stage/phase/Seq_SpawnNpcGroup.h"
#include "stage/phase/Seq_SpawnNpcGroupRadius.h"
#include "stage/phase/Seq_SpawnNpcWayPoint.h"
#include "stage/phase/Seq_SpawnPlayer.h"
#include "stage/phase/Seq_SpawnPvp.h"
#include "stage/phase/Seq_Teleport.h"
#include "support/EngineTest.h"
#include "support/RecordingHud.h"

namespace {

using Phase::Class_Type;
using Phase::PhaseFSM;

// Each test gets a fresh graph on an object of its own, with the window requests of its steps
// going into a log the test can read. The tests build states through the same calls the editor
// uses and then look at the scene, the step's fields and that log.
class StepClassesTest : public testsupport::EngineTest {
 protected:
  // The base set-up runs first because the lines after it create engine objects. The recorders are
  // bound before any step exists, so no window request can slip past them.
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    stagetest::BindRecorders(m_seams);
    m_fsm = engine::GameObject::Create("Graph")->AddComponent<PhaseFSM>();
  }
  // Counts the components of one parameter type in the whole scene, not just under the graph, so a
  // stray object made elsewhere also shows up.
  template <class P>
  static size_t CountOf() {
    return engine::GameObject::FindObjectsOfType<P>(true).size();
  }
  // The bound recorder keeps a reference to this log, not a copy, so the log has to live for as
  // long as the recorder may be called.
  stagetest::SeamLog m_seams;
  // Borrowed: the component belongs to the game object made in SetUp, and the fixture never
  // deletes it.
  PhaseFSM* m_fsm = nullptr;
};

// One step class with a parameter object: how the editor adds it to a state,
// where its parameter field is, and what kind of object that is.
struct ParameterRow {
  // Used just to label failures, so the row that broke can be told from the others in the loop.
  const char* step;
  Class_Type kind;
  // The start of the expected object name for a numbered kind, the whole name for the others. It
  // is compared as an exact string, so the spelling in the table matters.
  std::string name;  // without the number of the numbered kinds
  bool numbered;
  std::function<Phase::StateBehaviour*(Phase::State*)> add;
  // Reads the step's parameter field through an unchecked downcast, so it may be handed a step
  // made by the same row's add and no other.
  std::function<engine::Component*(Phase::StateBehaviour*)> field;
  std::function<bool(engine::Component*)> isParameter;
  std::function<size_t()> count;
};

// Builds a row from the step class S and its parameter class P. The types are fixed inside lambdas
// that capture nothing, which lets one plain loop drive rows of unrelated classes. It compiles
// only if S has a field m_Implement whose Get() yields a component.
template <class S, class P>
ParameterRow Row(const char* step, Class_Type kind, std::string name, bool numbered) {
  return {step,
          kind,
          std::move(name),
          numbered,
          [](Phase::State* s) -> Phase::StateBehaviour* { return s->AddBehaviour<S>(); },
          [](Phase::StateBehaviour* b) -> engine::Component* { return static_cast<S*>(b)->m_Implement.Get(); },
          [](engine::Component* c) { return dynamic_cast<P*>(c) != nullptr; },
          [] { return engine::GameObject::FindObjectsOfType<P>(true).size(); }};
}

// Every row goes through the same two requests. The first must make the object, name it, place it
// and store it in the step; the second must find it through the step and just move it.
TEST_F(StepClassesTest, EachSpawnAndMoveStepStampsItsKindAndGetsItsParameterObjectOnceThenMoved) {
  using namespace Phase;
  // Each parameter class appears in one row only. The count of one and the number 0 expected below
  // rely on that, because objects of earlier rows stay in the scene.
  const std::vector<ParameterRow> rows = {
      Row<Seq_SpawnMonsterGroup, Implement_SpawnMonsterGroup>("SpawnMonsterGroup", Class_Type::MonsterSpawnGroup,
                                                              "Implement_SpawnMonsterGroup_", true),
      Row<Seq_SpawnNpcGroup, Implement_SpawnNpcGroup>("SpawnNpcGroup", Class_Type::NpcSpawnGroup,
                                                      "Implement_SpawnNpcGroup_", true),
      Row<Seq_MoveToPosition, Implement_MoveToPosition>("MoveToPosition", Class_Type::MoveToLocation,
                                                        "Implement_MoveToPosition_", true),
      Row<Seq_MoveToRandomPos, Implement_MoveToRandomPos>("MoveToRandomPos", Class_Type::MoveToRandomPos,
                                                          "Implement_MoveToRandomPos_", true),
      Row<Seq_SpawnPlayer, Implement_SpawnPlayer>("SpawnPlayer", Class_Type::PlayerSpawn, "Implement_SpawnPlayer_",
                                                  true),
      Row<Seq_CutScene, Implement_CutScene>("CutScene", Class_Type::CutScene, "Implement_CutScene_", true),
      Row<Seq_SpawnNpcGroupRadius, Implement_SpawnNpcGroupRadius>(
          "SpawnNpcGroupRadius", Class_Type::SpawnNpcGroupRadius, "Implement_SpawnNpcGroupRadius", false),
      Row<Seq_SpawnNpcWayPoint, Implement_SpawnNpcWayPoint>("SpawnNpcWayPoint", Class_Type::SpawnNpcWayPoint,
                                                            "Implement_SpawnNpcWayPoint_", true),
      Row<Seq_SpawnBoss, Implement_SpawnBoss>("SpawnBoss", Class_Type::SpawnBoss, "Implement_SpawnBoss", false),
      Row<Seq_SpawnKavra, Implement_SpawnKavra>("SpawnKavra", Class_Type::SpawnKavra, "Implement_SpawnKavra", false),
      Row<Seq_SpawnEnvMonster, Implement_SpawnEnvMonster>("SpawnEnvMonster", Class_Type::SpawnEnvMonster,
                                                          "Implement_SpawnEnvMonster", false),
      Row<Seq_SpawnAlliedMonster, Implement_SpawnAlliedMonster>(
          "SpawnAlliedMonster", Class_Type::SpawnAlliedMonster, "Implement_SpawnAlliedMonster", false),
      Row<Seq_Teleport, Implement_Teleport>("Teleport", Class_Type::Teleport, "Implement_Teleport_", true),
      Row<Seq_QuestGuard, Implement_QuestGuard>("QuestGuard", Class_Type::QuestGuard, "Implement_QuestGuard", false),
      Row<Seq_QuestDefense, Implement_QuestDefense>("QuestDefense", Class_Type::QuestDefense, "Implement_QuestDefence",
                                                    false),
      Row<Seq_QuestDestory, Implement_QuestDestory>("QuestDestory", Class_Type::QuestDestory,
                                                    "Implement_QuestDestory", false),
      Row<Seq_BossResetPos, Implement_BossResetPos>("BossResetPos", Class_Type::BossResetPos,
                                                    "Implement_BossResetPos_", true),
      Row<Seq_PlayerResetPos, Implement_PlayerResetPos>("PlayerResetPos", Class_Type::PlayerResetPos,
                                                        "Implement_PlayerResetPos_", true),
  };
  for (const ParameterRow& row : rows) {
    SCOPED_TRACE(row.step);
    // A new state per row keeps the row's step the main step of its state, although the states of
    // earlier rows remain in the same graph.
    Phase::State* s = m_fsm->CreateState();
    Phase::StateBehaviour* step = row.add(s);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->_ClassType, row.kind);
    EXPECT_EQ(step->_SequenceType, Phase::Seq_Type::Sequence);
    EXPECT_FALSE(step->_UseElse);

    // The request names no class: the graph has to choose it from the kind stamped on the state's
    // main step, which is why the kind is checked first.
    engine::Component* made = m_fsm->CreateSequenceParameter(s, {1, 2, 3});
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(row.isParameter(made));
    // With no object of the kind in the scene yet, a numbered one starts at 0:
    // "Implement_Teleport_" gives "Implement_Teleport_0", while "Implement_SpawnBoss" stays as it
    // is.
    EXPECT_EQ(made->gameObject()->GetName(), row.name + (row.numbered ? "0" : ""));
    EXPECT_EQ(row.field(step), made);
    EXPECT_EQ(made->transform()->parent(), m_fsm->transform());
    EXPECT_EQ(made->transform()->position(), (engine::Vector3{1, 2, 3}));

    // Asked again, the step's object moves; no second one is made.
    EXPECT_EQ(m_fsm->CreateSequenceParameter(s, {4, 5, 6}), made);
    EXPECT_EQ(made->transform()->position(), (engine::Vector3{4, 5, 6}));
    // The same pointer coming back would not rule out an extra object left behind in the scene;
    // the count does.
    EXPECT_EQ(row.count(), 1u);
  }
}

// Covers how the number is chosen when objects already exist, and the one step here that owns two
// parameter objects instead of one.
TEST_F(StepClassesTest, NumberedParameterObjectsTakeTheNumberAboveTheHighestAndThePvpStepGetsTwo) {
  // Teleport objects numbered 0 and 4 in the scene: the next is 5.
  for (const char* name : {"Implement_Teleport_0", "Implement_Teleport_4"})
    engine::GameObject::Create(name)->AddComponent<Phase::Implement_Teleport>();
  Phase::State* teleport = m_fsm->CreateState();
  teleport->AddBehaviour<Phase::Seq_Teleport>();
  engine::Component* made = m_fsm->CreateSequenceParameter(teleport, {});
  ASSERT_NE(made, nullptr);
  // The number is the highest plus one, 4 + 1 = 5. Counting the objects would give 2 and filling
  // the gap would give 1. The two existing objects have no parent, so the search is not limited to
  // the graph's children.
  EXPECT_EQ(made->gameObject()->GetName(), "Implement_Teleport_5");

  // The PvP step: both groups made (numbered in one sequence), nothing returned;
  // again, only the missing group is made and the kept one stays where it is.
  Phase::State* pvpState = m_fsm->CreateState();
  auto* pvp = pvpState->AddBehaviour<Phase::Seq_SpawnPvp>();
  EXPECT_EQ(pvp->_ClassType, Class_Type::SpawnPvp);
  // Null here does not mean failure: with two objects made there is no single one to return, so
  // callers have to read the two group fields.
  EXPECT_EQ(m_fsm->CreateSequenceParameter(pvpState, {1, 0, 0}), nullptr);
  ASSERT_TRUE(pvp->m_Implement_Group01);
  ASSERT_TRUE(pvp->m_Implement_Group02);
  EXPECT_EQ(pvp->m_Implement_Group01->gameObject()->GetName(), "Implement_SpawnPvp_0");
  EXPECT_EQ(pvp->m_Implement_Group02->gameObject()->GetName(), "Implement_SpawnPvp_1");
  EXPECT_EQ(pvp->m_Implement_Group02->transform()->parent(), m_fsm->transform());
  Phase::Implement_SpawnPvp* kept = pvp->m_Implement_Group01.Get();
  // Destroyed at once, not at the end of the frame, so that the next request already finds the
  // field empty and the number 1 free again.
  engine::Object::DestroyImmediate(pvp->m_Implement_Group02->gameObject());
  EXPECT_EQ(m_fsm->CreateSequenceParameter(pvpState, {9, 0, 0}), nullptr);
  EXPECT_EQ(pvp->m_Implement_Group01.Get(), kept);
  // The second request asked for x = 9, and the kept group still stands at 1. This differs from
  // the single-object steps, which move when asked again.
  EXPECT_EQ(kept->transform()->position().x, 1.0f);
  ASSERT_TRUE(pvp->m_Implement_Group02);
  // After the removal the highest number left is 0, so the new group is given 1 once more.
  EXPECT_EQ(pvp->m_Implement_Group02->gameObject()->GetName(), "Implement_SpawnPvp_1");
  EXPECT_EQ(pvp->m_Implement_Group02->transform()->position().x, 9.0f);
  EXPECT_EQ(CountOf<Phase::Implement_SpawnPvp>(), 2u);
}

// Each case must return null and also leave nothing behind, which the counts and the child count
// at the end confirm for all of them together.
TEST_F(StepClassesTest, NoParameterObjectWithoutAMainStepOfTheStampedKind) {
  EXPECT_EQ(m_fsm->CreateSequenceParameter(nullptr, {}), nullptr);
  EXPECT_EQ(m_fsm->CreateSequenceParameter(m_fsm->CreateState(), {}), nullptr);  // no steps
  Phase::State* common = m_fsm->CreateState();
  common->AddBehaviour<Phase::Seq_PhaseStart>();
  EXPECT_EQ(m_fsm->CreateSequenceParameter(common, {}), nullptr);
  // A main step whose stored kind names another step class.
  Phase::State* wrong = m_fsm->CreateState();
  // The kind is overwritten after AddBehaviour has stamped it, so it says SpawnBoss while the
  // object is a Seq_PhaseStart, which is no Seq_SpawnBoss. Going by the kind alone would treat the
  // step as a class it is not.
  wrong->AddBehaviour<Phase::Seq_PhaseStart>()->_ClassType = Class_Type::SpawnBoss;
  EXPECT_EQ(m_fsm->CreateSequenceParameter(wrong, {}), nullptr);
  // Only commands: no main step.
  Phase::State* commands = m_fsm->CreateState();
  // The kind is one that does have a parameter object, so the null result comes from the step
  // being a command, not from its kind.
  commands->AddBehaviour<Phase::Command_MoveToLocation>()->_ClassType = Class_Type::Teleport;
  EXPECT_EQ(m_fsm->CreateSequenceParameter(commands, {}), nullptr);
  EXPECT_EQ(CountOf<Phase::Implement_SpawnBoss>(), 0u);
  EXPECT_EQ(CountOf<Phase::Implement_Teleport>(), 0u);
  // Catches a parameter object of any kind made under the graph, beyond the two types counted
  // above.
  EXPECT_EQ(m_fsm->transform()->childCount(), 0);
}

// The steps the server alone runs and the commands: their stamps, their
// links, and a state of them that comes and goes without a call to anything.
TEST_F(StepClassesTest, TheStepsAndCommandsTheServerAloneRunsStampTheirKindAndDoNothing) {
  using namespace Phase;
  // Installed before any state is entered, so that the empty HUD log checked at the end covers
  // every case.
  testsupport::RecordingHud* hud = testsupport::RecordingHud::Install();
  struct Case {
    const char* name;
    std::function<StateBehaviour*(State*)> add;
    Seq_Type sequence;
    Class_Type kind;
    bool useElse;
    // Takes the step through an unchecked downcast, so it must be paired with the add of the same
    // class in the row.
    std::function<void(StateBehaviour*, int32_t)> link;  // sets the step's next link; null: it has none
  };
  // The pointer argument only carries the type S to the template lambda; it is null and never
  // read. The lambda returned is the one that sets the link later.
  auto next = []<class S>(S*) {
    return [](StateBehaviour* b, int32_t id) { static_cast<S*>(b)->m_NextSequence.stateID = id; };
  };
  auto add = []<class S>(S*) { return [](State* s) -> StateBehaviour* { return s->AddBehaviour<S>(); }; };
  const std::vector<Case> cases = {
      {"IfTime", add((Seq_IfTime*)nullptr), Seq_Type::Sequence, Class_Type::Common, true, next((Seq_IfTime*)nullptr)},
      {"IfTimeStart", add((Seq_IfTimeStart*)nullptr), Seq_Type::Sequence, Class_Type::Common, true,
       next((Seq_IfTimeStart*)nullptr)},
      {"ShowUI", add((Seq_ShowUI*)nullptr), Seq_Type::Sequence, Class_Type::Common, false,
       next((Seq_ShowUI*)nullptr)},
      {"ShowUIBossName", add((Seq_ShowUIBossName*)nullptr), Seq_Type::Sequence, Class_Type::Common, false,
       next((Seq_ShowUIBossName*)nullptr)},
      {"SpawnPlayer", add((Seq_SpawnPlayer*)nullptr), Seq_Type::Sequence, Class_Type::PlayerSpawn, false,
       next((Seq_SpawnPlayer*)nullptr)},
      {"SpawnNpcGroupRadius", add((Seq_SpawnNpcGroupRadius*)nullptr), Seq_Type::Sequence,
       Class_Type::SpawnNpcGroupRadius, false, next((Seq_SpawnNpcGroupRadius*)nullptr)},
      {"SpawnNpcWayPoint", add((Seq_SpawnNpcWayPoint*)nullptr), Seq_Type::Sequence, Class_Type::SpawnNpcWayPoint,
       false, next((Seq_SpawnNpcWayPoint*)nullptr)},
      {"SpawnAlliedMonster", add((Seq_SpawnAlliedMonster*)nullptr), Seq_Type::Sequence,
       Class_Type::SpawnAlliedMonster, false, next((Seq_SpawnAlliedMonster*)nullptr)},
      {"SpawnEnvMonster", add((Seq_SpawnEnvMonster*)nullptr), Seq_Type::Sequence, Class_Type::SpawnEnvMonster,
       false, next((Seq_SpawnEnvMonster*)nullptr)},
      {"Command_HideUI", add((Command_HideUI*)nullptr), Seq_Type::Command, Class_Type::Common, false, nullptr},
      {"Command_ShowUI", add((Command_ShowUI*)nullptr), Seq_Type::Command, Class_Type::Common, false, nullptr},
      {"Command_MoveToLocation", add((Command_MoveToLocation*)nullptr), Seq_Type::Command, Class_Type::Common, false,
       nullptr},
  };
  // A state without steps, used as the place to go when leaving each case's state and as the
  // target of the links.
  Phase::State* rest = m_fsm->CreateState();
  Step();
  // A marker value: it is read back after the last case, so a step that changed the boss index on
  // the way would be noticed.
  GPhaseFrameMgr::Get()->AddBossIndex(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State* s = m_fsm->CreateState();
    // Added before the step under test, to show both outcomes: a command leaves it in place, a
    // second main step pushes it out.
    StateBehaviour* main = s->AddBehaviour<Seq_PhaseStart>();  // a main step the commands join
    StateBehaviour* step = c.add(s);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->_SequenceType, c.sequence);
    EXPECT_EQ(step->_ClassType, c.kind);
    EXPECT_EQ(step->_UseElse, c.useElse);
    // A command joins the state's steps; a main step takes the main step's place.
    EXPECT_EQ(s->behaviours().size(), c.sequence == Seq_Type::Command ? 2u : 1u);
    // The earlier main step is compared only in the command cases, where it is still part of the
    // state.
    EXPECT_EQ(s->GetMainBehaviour(), c.sequence == Seq_Type::Command ? main : step);
    // 0 stands for no next state, which a new step must report until a link is set. Commands have
    // no link and keep reporting it.
    EXPECT_EQ(step->GetNextStateID(), 0);
    if (c.link) {
      c.link(step, rest->stateID());
      EXPECT_EQ(step->GetNextStateID(), rest->stateID());
    }
    // Entering and leaving go through the frame manager by state id, as one state after another on
    // the same graph. These steps log nothing, so their enabled flag is what shows that the state
    // was entered and left.
    GPhaseFrameMgr::Get()->SequenceTransition(s->stateID());
    EXPECT_TRUE(step->enabled());
    GPhaseFrameMgr::Get()->SequenceTransition(rest->stateID());
    EXPECT_FALSE(step->enabled());
    EXPECT_EQ(m_fsm->currentState(), rest);  // no step moves the graph
    // A frame is run as well, because a step could put its work off until then instead of doing it
    // during the transition.
    Step();
    EXPECT_EQ(m_fsm->currentState(), rest);
  }
  // Checked once after the loop, so a line here may come from any of the cases; the logged text
  // has to tell which.
  EXPECT_EQ(m_seams.lines, std::vector<std::string>{});
  EXPECT_EQ(hud->log, std::vector<std::string>{});
  EXPECT_EQ(GPhaseFrameMgr::Get()->GetBossIndex(), 7);
}

}  // namespace
