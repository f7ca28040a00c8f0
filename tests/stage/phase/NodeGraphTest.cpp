// The node-graph machine on the phase flavour: one table of cases, each run on
// the same graph built through the authoring operations and loaded from an
// object template; then the authoring operations themselves.

#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "stage/phase/NodeGraphRegistration.h"
#include "stage/phase/PhaseFSM.h"
#include "support/EngineTest.h"

namespace {

// Points at the running fixture's log while a machine test runs and is null otherwise, so Log
// drops its line then. Steps reach it through this global because the machine or a template
// creates them and no constructor argument can be passed in.
std::vector<std::string>* g_log = nullptr;
void Log(const std::string& line) {
  if (g_log) g_log->push_back(line);
}

// Holds a link inside a list inside a record, the deepest place where the deletion test looks for
// one. The weight sits beside the link to show that clearing the link leaves the rest of the
// record alone.
struct Inner {
  Phase::StateLink link;
  int32_t weight = 0;
};
// Boost.Describe exposes just the members named here, so a field added to the struct must be added
// to this list before code that walks the described members can see it.
BOOST_DESCRIBE_STRUCT(Inner, (), (link, weight))
struct Outer {
  Phase::StateLink link;
  std::vector<Inner> items;
};
BOOST_DESCRIBE_STRUCT(Outer, (), (link, items))

// A step that logs "<tag>+" on begin, "<tag>-" on end, "<tag>!<text>" on a
// trigger, and may move the machine from its begin (to the state `moveTo`, at
// once or deferred).
class LogStep : public Phase::StateBehaviour {
 public:
  // The begin is logged before any move is asked for. With an immediate move the ends of this
  // state and the begins of the next therefore come after this step's own "+" line.
  void OnStateBegin() override {
    Log(tag + "+");
    // Zero means no move, which works because state ids are never zero.
    if (moveTo != 0) Transition(moveTo, moveNow);
  }
  void OnStateEnd() override { Log(tag + "-"); }
  void OnStateTrigger(const std::string& message) override { Log(tag + "!" + message); }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  std::string tag;
  // A state id here, unlike StepDesc::moveTo, which is an index into the graph description; both
  // builders convert it.
  int32_t moveTo = 0;
  bool moveNow = false;
  Phase::StateLink m_NextSequence;
  std::vector<Phase::StateLink> links;
  Outer nested;

  // The names listed here are also the field names that FromTemplate writes into its JSON text,
  // such as "tag" and "moveTo", so renaming a member means changing that text as well.
  BOOST_DESCRIBE_CLASS(LogStep, (Phase::StateBehaviour), (tag, moveTo, moveNow, m_NextSequence, links, nested), (),
                       ())
};

// The same as an additional behaviour of its state.
class LogCommand : public LogStep {
 public:
  // The type decides how AddBehaviour treats the step: a command is appended, while a second main
  // step would replace the first. The template form writes the matching _SequenceType of 1 as a
  // field.
  void Init() override { _SequenceType = Phase::Seq_Type::Command; }
  // No new members are listed, but LogStep is named as the base so that its described members can
  // be reached from this type too.
  BOOST_DESCRIBE_CLASS(LogCommand, (LogStep), (), (), ())
};

// A graph to build: states by index, their steps in order.
struct StepDesc {
  // Must be unique within one graph, because BuiltGraph::steps is keyed by it and a repeated tag
  // would hide the earlier step.
  std::string tag;
  // An index is used because ids are not known until the graph is built. In {"b", 1, true}, step b
  // moves to the second state at once; -1 means that the step asks for no move.
  int moveTo = -1;  // a state index
  bool moveNow = false;
  bool behaviourEnabled = true;
};
struct StateDesc {
  bool resident = false;
  std::vector<StepDesc> steps;
};
using GraphDesc = std::vector<StateDesc>;

// What a script needs to drive a graph, whichever way it was built. The pointers are raw and do
// not own anything, so they are good just until the machine's object or the step itself is
// destroyed.
struct BuiltGraph {
  Phase::PhaseFSM* machine = nullptr;
  std::vector<int32_t> ids;  // by state index
  // Being a sorted map, it also fixes the order in which the "?" operation lists the tags:
  // alphabetical, not the order of the steps.
  std::map<std::string, LogStep*> steps;
};

// The parameter picks the builder: false builds through the authoring calls, true loads template
// text. Each TEST_P thus runs twice with the same expectations, which holds the two ways of making
// a graph to the same behaviour.
class NodeGraphTest : public testsupport::EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log = &m_log;
    // Registered under the names that the template text gives as component types, so this has to
    // happen before FromTemplate parses anything.
    NodeGraph::RegisterBehaviour<Phase::PhaseGraph, LogStep>("LogStep");
    NodeGraph::RegisterBehaviour<Phase::PhaseGraph, LogCommand>("LogCommand");
  }
  void TearDown() override {
    // Cleared before the base teardown, so that steps which are ended or destroyed there no longer
    // write to the log.
    g_log = nullptr;
    EngineTest::TearDown();
  }

  BuiltGraph Build(const GraphDesc& desc) { return GetParam() ? FromTemplate(desc) : InCode(desc); }

  // Through the authoring operations: every step after a state's first is a command.
  BuiltGraph InCode(const GraphDesc& desc) {
    BuiltGraph g;
    engine::GameObject* go = engine::GameObject::Create("Graph");
    g.machine = go->AddComponent<Phase::PhaseFSM>();
    std::vector<Phase::State*> states;
    // All states are made before any step, because a step may move to a state further on. In the
    // case where b in state 0 moves to state 1, the id of state 1 must already be in g.ids.
    for (const StateDesc& s : desc) {
      states.push_back(g.machine->CreateState(s.resident));
      g.ids.push_back(states.back()->stateID());
    }
    for (size_t i = 0; i < desc.size(); ++i)
      for (size_t k = 0; k < desc[i].steps.size(); ++k) {
        const StepDesc& d = desc[i].steps[k];
        // Just the first step may be a plain LogStep. Another main step added to the same state
        // would push the first one out of the list.
        LogStep* step = k == 0 ? states[i]->AddBehaviour<LogStep>() : states[i]->AddBehaviour<LogCommand>();
        step->tag = d.tag;
        // Turns the index into the id that the machine handed out, or into 0 for no move.
        step->moveTo = d.moveTo >= 0 ? g.ids[d.moveTo] : 0;
        step->moveNow = d.moveNow;
        // Written straight to the field, as a loaded template would have it; the script's "flag"
        // operation goes through the setter instead to test a switch at run time.
        step->_BehaviourEnabled = d.behaviourEnabled;
        g.steps[d.tag] = step;
      }
    return g;
  }

  // The same graph as template text: state i has the id 10 + i.
  BuiltGraph FromTemplate(const GraphDesc& desc) {
    std::string states, components;
    // Object ids of the steps start at 100 to stay clear of 1 and 2, which the graph's object and
    // the machine use. State ids such as 10 are a separate field, _StateID, and are not targets of
    // a $ref.
    int nextId = 100;
    std::vector<std::string> tags;
    for (size_t i = 0; i < desc.size(); ++i) {
      std::string refs;
      for (size_t k = 0; k < desc[i].steps.size(); ++k) {
        const StepDesc& d = desc[i].steps[k];
        const int id = nextId++;
        // The state lists its steps by reference, and the steps themselves follow as components. A
        // first state with steps a and b gets the references 100 and 101.
        refs += (refs.empty() ? "" : ", ") + std::string("{\"$ref\": ") + std::to_string(id) + "}";
        // Every step entry starts with a comma because the text is placed right after the
        // machine's own entry in the components array. A moveTo index of 1 is written as 11, the
        // id of the second state, and -1 is written as 0.
        components += ", {\"type\": \"" + std::string(k == 0 ? "LogStep" : "LogCommand") + "\", \"id\": " +
                      std::to_string(id) + ", \"fields\": {\"_StateMachine\": {\"$ref\": 2}, \"_StateID\": " +
                      std::to_string(10 + i) + ", \"_SequenceType\": " + (k == 0 ? "0" : "1") + ", \"tag\": \"" +
                      d.tag + "\", \"moveTo\": " + std::to_string(d.moveTo >= 0 ? 10 + d.moveTo : 0) +
                      ", \"moveNow\": " + (d.moveNow ? "true" : "false") +
                      ", \"_BehaviourEnabled\": " + (d.behaviourEnabled ? "true" : "false") + "}}";
        tags.push_back(d.tag);
      }
      // The order of the references is the order in which the steps begin and end, so it has to
      // follow the description.
      states += std::string(states.empty() ? "" : ", ") + "{\"_StateMachine\": {\"$ref\": 2}, \"_StateID\": " +
                std::to_string(10 + i) + ", \"_Resident\": " + (desc[i].resident ? "true" : "false") +
                ", \"_Behaviours\": [" + refs + "], \"name\": \"S" + std::to_string(i) + "\"}";
    }
    // The start state is named as 10, the first state, yet the cases expect nothing to run until a
    // transition names a state. Apart from resident states, the scripts must therefore enter a
    // state themselves.
    const std::string text = "{\"root\": {\"name\": \"Graph\", \"id\": 1, \"components\": [{\"type\": \"PhaseFSM\", "
                             "\"id\": 2, \"fields\": {\"fsmName\": \"test\", \"_StartStateID\": 10, \"_States\": [" +
                             states + "]}}" + components + "]}}";
    std::string error;
    m_template = engine::ObjectTemplate::Parse(text, "PhaseFSM/Test", &error);
    EXPECT_TRUE(m_template) << error;
    BuiltGraph g;
    // After a failed parse the machine stays null and the lists stay empty, so a caller has to
    // check the machine before it uses the ids or the steps.
    if (!m_template) return g;
    engine::GameObject* go = m_template->Instantiate();
    g.machine = go->GetComponent<Phase::PhaseFSM>();
    for (size_t i = 0; i < desc.size(); ++i) g.ids.push_back(static_cast<int32_t>(10 + i));
    // The tags are read back from the loaded steps, not from the description. A tag that was not
    // loaded therefore leads to a missing key when the script looks the step up.
    for (LogStep* step : go->GetComponents<LogStep>()) g.steps[step->tag] = step;
    return g;
  }

  // Runs a script against a graph; each operation may log.
  //   go N / defer N     the machine's immediate or deferred transition to state N
  //   link N / link! N   the same through a link to state N (deferred / immediate by its flag)
  //   link N X           the same link asked for by step X
  //   frame              one engine frame
  //   off / on           the machine's component disabled / enabled
  //   trigger T          SendTrigger(T)
  //   flag X on|off      step X's _BehaviourEnabled through its property
  //   kill X             step X destroyed at once (its list keeps an empty entry)
  //   ?                  "on:" and the tags of the steps whose components are enabled
  void Run(BuiltGraph& g, const std::vector<std::string>& script) {
    for (const std::string& op : script) {
      // Operands that are absent leave their strings empty; "link 0" and "link 0 a" are told apart
      // by that alone.
      std::istringstream in(op);
      std::string verb, arg, arg2;
      in >> verb >> arg >> arg2;
      if (verb == "go" || verb == "defer") {
        // The result is logged after the call returns. An immediate move into state 0 gives "a+"
        // and then "ok", while a deferred one gives "ok" first and "a+" at the next frame.
        const bool ok = g.machine->Transition(g.ids.at(std::stoi(arg)), verb == "go");
        Log(ok ? "ok" : "no");
      } else if (verb == "link" || verb == "link!") {
        Phase::StateLink link;
        link.stateID = g.ids.at(std::stoi(arg));
        link.immediateTransition = verb == "link!";
        // With a third word the step asks instead of the machine, and that request is refused when
        // the step is not running.
        Log((arg2.empty() ? g.machine->Transition(link) : g.steps.at(arg2)->Transition(link)) ? "ok" : "no");
      } else if (verb == "frame") {
        Step();
      } else if (verb == "off" || verb == "on") {
        g.machine->SetEnabled(verb == "on");
      } else if (verb == "trigger") {
        g.machine->SendTrigger(arg);
      } else if (verb == "flag") {
        g.steps.at(arg)->SetBehaviourEnabled(arg2 == "on");
      } else if (verb == "kill") {
        engine::Object::DestroyImmediate(g.steps.at(arg));
        // The entry must go together with the step, since a later "?" would otherwise read a
        // destroyed object through the map. The machine's own list keeps its empty entry, which is
        // what the case wants to try.
        g.steps.erase(arg);
      } else if (verb == "?") {
        std::vector<std::string> on;
        // Reports the component's enabled state, not whether OnStateBegin was called. The two
        // differ when a step is switched on in a running state or when a paused machine resumes.
        for (auto& [tag, step] : g.steps)
          if (step->enabled()) on.push_back(tag);
        std::string line = "on:";
        for (size_t i = 0; i < on.size(); ++i) line += (i ? "," : "") + on[i];
        Log(line);
      } else {
        // A misspelt operation fails the test instead of being passed over, which could leave a
        // case checking less than it seems to.
        ADD_FAILURE() << "unknown operation " << op;
      }
    }
  }

  std::vector<std::string> m_log;
  std::shared_ptr<engine::ObjectTemplate> m_template;
};

// One script with the exact log it must produce. Both the callbacks and the operations' own
// results go into that one log, so the order between them is checked as well.
struct MachineCase {
  const char* name;
  GraphDesc graph;
  std::vector<std::string> script;
  std::vector<std::string> expected;
};

// To read a case, follow the script through the log. In AnImmediateMoveFromABeginStopsTheWalk, "go
// 0" begins a and then b; b moves to state 1 from its begin, so a and b end and d begins before
// the outer call returns "ok". Step c never begins, and so it never ends either.
const std::vector<MachineCase>& MachineCases() {
  // A deferred request outlives an immediate one. In
  // AnImmediateTransitionLeavesAPendingDeferredOne, "defer 1" waits while "go 2" ends a and begins
  // c at once; the next frame still carries out the waiting request, ending c and beginning b.
  static const std::vector<MachineCase> cases = {
      {"NoStateRunsUntilOneIsNamed",
       {{false, {{"a"}}}, {false, {{"b"}}}},
       {"frame", "frame", "?", "go 0", "?"},
       {"on:", "a+", "ok", "on:a"}},
      {"NamingTheCurrentStateEndsAndBeginsItAgainInOrder",
       {{false, {{"a"}, {"b"}}}},
       {"frame", "go 0", "go 0"},
       {"a+", "b+", "ok", "a-", "b-", "a+", "b+", "ok"}},
      {"AnImmediateMoveFromABeginStopsTheWalk",
       {{false, {{"a"}, {"b", 1, true}, {"c"}}}, {false, {{"d"}}}},
       {"frame", "go 0", "?", "go 0"},
       {"a+", "b+", "a-", "b-", "d+", "ok", "on:d", "d-", "a+", "b+", "a-", "b-", "d+", "ok"}},
      {"ADeferredRequestFromABeginStopsTheWalkAndLeavingEndsOnlyTheBegun",
       {{false, {{"a"}, {"b", 1, false}, {"c"}}}, {false, {{"d"}}}},
       {"frame", "go 0", "?", "frame", "?"},
       {"a+", "b+", "ok", "on:a,b", "a-", "b-", "d+", "on:d"}},
      {"AnImmediateTransitionLeavesAPendingDeferredOne",
       {{false, {{"a"}}}, {false, {{"b"}}}, {false, {{"c"}}}},
       {"frame", "go 0", "defer 1", "go 2", "frame", "?"},
       {"a+", "ok", "ok", "a-", "c+", "ok", "c-", "b+", "on:b"}},
      {"OfTwoDeferredRequestsInAFrameTheLaterWins",
       {{false, {{"a"}}}, {false, {{"b"}}}, {false, {{"c"}}}},
       {"frame", "defer 1", "defer 2", "frame", "?", "frame", "?"},
       {"ok", "ok", "c+", "on:c", "on:c"}},
      {"ABehaviourSwitchedOffIsNeverBegunNorTriggeredAndSwitchedOnJustRuns",
       {{false, {{"a"}, {"b", -1, false, false}}}},
       {"frame", "go 0", "?", "trigger x", "flag b on", "?", "trigger y", "go 0"},
       {"a+", "ok", "on:a", "a!x", "on:a,b", "a!y", "b!y", "a-", "b-", "a+", "b+", "ok"}},
      {"ResidentStatesBeginAtStartUpAndRefuseTransitions",
       {{true, {{"r"}}}, {false, {{"a"}}}},
       {"?", "frame", "go 0", "defer 0", "go 1", "?", "trigger t", "frame", "?"},
       {"on:", "r+", "no", "no", "a+", "ok", "on:a,r", "r!t", "a!t", "on:a,r"}},
      {"DisablingTheMachinePausesItsBehavioursWithoutCallbacks",
       {{true, {{"r"}}}, {false, {{"a"}}}},
       {"frame", "go 1", "off", "?", "trigger t", "on", "?", "defer 1", "off", "frame", "?", "on", "frame", "?"},
       {"r+", "a+", "ok", "on:", "on:a,r", "ok", "on:", "a-", "a+", "on:a,r"}},
      {"StartUpWithAStateAlreadyCurrentBeginsOnlyTheFirstResidentBehaviour",
       {{true, {{"r1"}, {"r2"}}}, {false, {{"a"}}}},
       {"go 1", "frame", "?"},
       {"a+", "ok", "r1+", "on:a,r1"}},
      {"AStepSwitchedOffWhileItRunsStopsWithoutAnEndAndGetsNoneWhenTheStateIsLeft",
       {{false, {{"a"}, {"b"}}}, {false, {{"c"}}}},
       {"frame", "go 0", "flag b off", "?", "go 1", "?"},
       {"a+", "b+", "ok", "on:a", "a-", "c+", "ok", "on:c"}},
      {"AHalfBegunStateResumedEnablesItsUnbegunStepsWhichEndWithTheState",
       {{false, {{"a"}, {"b", 1, false}, {"c"}}}, {false, {{"d"}}}},
       {"frame", "go 0", "?", "off", "on", "?", "frame", "?"},
       {"a+", "b+", "ok", "on:a,b", "on:a,b,c", "a-", "b-", "c-", "d+", "on:d"}},
      {"ALinksOwnFlagChoosesADeferredOrAnImmediateTransition",
       {{false, {{"a"}}}, {false, {{"b"}}}},
       {"frame", "link 0", "?", "frame", "?", "link! 1", "?"},
       {"ok", "on:", "a+", "on:a", "a-", "b+", "ok", "on:b"}},
      // A step asks by its link's flag too, and only while it runs.
      {"AStepsLinkChoosesByItsFlagAndAStepNotRunningIsRefused",
       {{false, {{"a"}}}, {false, {{"b"}}}},
       {"frame", "go 0", "link 1 a", "?", "frame", "link! 0 a", "link! 0 b", "?"},
       {"a+", "ok", "ok", "on:a", "a-", "b+", "no", "b-", "a+", "ok", "on:a"}},
      {"AnImmediateTransitionOfAPausedMachineBeginsTheNewStateAndEndsNoPausedStep",
       {{false, {{"a"}}}, {false, {{"b"}}}},
       {"frame", "go 0", "off", "go 1", "?", "on", "?", "frame"},
       {"a+", "ok", "b+", "ok", "on:b", "on:b"}},
      {"EmptyEntriesAreSkipped",
       {{false, {{"a"}, {"b"}, {"c"}}}},
       {"frame", "kill b", "go 0", "trigger t", "go 0"},
       {"a+", "c+", "ok", "a!t", "c!t", "a-", "c-", "a+", "c+", "ok"}},
  };
  // The half-begun case is the least obvious: b's deferred move stops the walk before c, so only a
  // and b are on. Switching the machine off and on enables c too, without a begin, and the move at
  // the next frame then logs "c-" although no "c+" came before it.
  return cases;
}

TEST_P(NodeGraphTest, Cases) {
  for (const MachineCase& c : MachineCases()) {
    SCOPED_TRACE(c.name);
    // All cases share the fixture's one log, so lines left from the case before must go first.
    m_log.clear();
    BuiltGraph g = Build(c.graph);
    // A null machine would crash in Run. The assertion leaves the whole loop, so the cases after a
    // failed build are not run.
    ASSERT_TRUE(g.machine);
    Run(g, c.script);
    EXPECT_EQ(m_log, c.expected);
    // Removed at once, after the comparison, so that a "frame" in the next case does not also step
    // this machine and its lines cannot reach the checked log.
    engine::Object::DestroyImmediate(g.machine->gameObject());
  }
}

TEST_P(NodeGraphTest, TransitionsToNothingAndToOtherMachinesAreRefused) {
  BuiltGraph g = Build({{false, {{"a"}}}});
  // In the template form both graphs give their first state the id 10, so an id cannot tell them
  // apart. The foreign state is therefore passed as a pointer below.
  BuiltGraph other = Build({{false, {{"x"}}}});
  Step();
  Phase::StateLink unlinked;
  Phase::StateLink linked;
  linked.stateID = g.ids[0];
  // The cast picks the overload that takes a state, so that it is the null state which is tried.
  EXPECT_FALSE(g.machine->Transition(static_cast<Phase::State*>(nullptr), true));
  EXPECT_FALSE(g.machine->Transition(987654, true));
  EXPECT_FALSE(g.machine->Transition(unlinked));
  EXPECT_FALSE(g.machine->Transition(other.machine->GetStateFromID(other.ids[0]), true));
  // A refusal must leave no trace: no step was begun and no state became current.
  EXPECT_TRUE(m_log.empty());
  EXPECT_EQ(g.machine->currentState(), nullptr);
  linked.immediateTransition = true;
  EXPECT_TRUE(g.machine->Transition(linked));
  EXPECT_EQ(m_log, (std::vector<std::string>{"a+"}));
  // A step asks only while it runs.
  LogStep* x = other.steps.at("x");
  // The id belongs to x's own machine, but that machine never entered a state, so the refusal
  // comes from x not running.
  EXPECT_FALSE(x->Transition(other.ids[0], true));
  // Step a is running in the state it names, and asking for the current state again is allowed.
  EXPECT_TRUE(g.steps.at("a")->Transition(g.ids[0], true));
}

// Deleting a state disconnects every link to it, in lists and nested records;
// its steps go; the start state is chosen again.
TEST_P(NodeGraphTest, DeletingAStateClearsEveryLinkToIt) {
  BuiltGraph g = Build({{false, {{"a"}}}, {false, {{"b"}}}, {false, {{"c"}}}});
  const int32_t gone = g.ids[1], kept = g.ids[2];
  LogStep* a = g.steps.at("a");
  LogStep* c = g.steps.at("c");
  auto link = [](int32_t id) {
    Phase::StateLink l;
    l.stateID = id;
    return l;
  };
  a->m_NextSequence = link(gone);
  // The kept link stands between two that must be cleared. This shows that clearing goes on past
  // the first match and sets entries to zero in place, without removing them or moving the others.
  a->links = {link(gone), link(kept), link(gone)};
  a->nested.link = link(gone);
  a->nested.items = {Inner{link(gone), 1}, Inner{link(kept), 2}};
  c->m_NextSequence = link(gone);
  // Set by hand because both builders leave the first state as the start. Without this, deleting
  // the second state would not touch the start id.
  g.machine->_StartStateID = gone;

  Phase::State* deleted = g.machine->GetStateFromID(gone);
  g.machine->DeleteNode(deleted);

  EXPECT_EQ(a->m_NextSequence.stateID, 0);
  EXPECT_EQ(a->links[0].stateID, 0);
  EXPECT_EQ(a->links[1].stateID, kept);
  EXPECT_EQ(a->links[2].stateID, 0);
  EXPECT_EQ(a->nested.link.stateID, 0);
  EXPECT_EQ(a->nested.items[0].link.stateID, 0);
  EXPECT_EQ(a->nested.items[1].link.stateID, kept);
  // Clearing links must not rebuild the record around them, so the plain value beside the kept
  // link is checked too.
  EXPECT_EQ(a->nested.items[1].weight, 2);
  EXPECT_EQ(c->m_NextSequence.stateID, 0);
  EXPECT_EQ(g.machine->GetStateFromID(gone), nullptr);
  EXPECT_EQ(g.machine->states().size(), 2u);
  // Two ordinary states are left, but neither is promoted. The start id stays 0 until another
  // ordinary state is created.
  EXPECT_EQ(g.machine->startStateID(), 0);
  // The reference is taken before the frame, while the map's raw pointer can still be used;
  // afterwards it reads as empty instead of dangling.
  engine::Ref<LogStep> b(g.steps.at("b"));
  Step();
  EXPECT_FALSE(b);

  // A resident state does not become the start even while there is none, in keeping with its
  // refusal of transitions; the next ordinary state takes the place.
  Phase::State* resident = g.machine->CreateState(true);
  EXPECT_EQ(g.machine->startStateID(), 0);
  Phase::State* next = g.machine->CreateState();
  EXPECT_EQ(g.machine->startStateID(), next->stateID());
  EXPECT_NE(resident->stateID(), next->stateID());
}

INSTANTIATE_TEST_SUITE_P(BuiltAndLoaded, NodeGraphTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "FromTemplate" : "InCode";
                         });

// Works on a machine with no states, for checks where ids, lists or messages matter more than the
// order of callbacks. No log is set up here, so a test that wants the steps' lines has to supply
// its own.
class NodeGraphAuthoringTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registered here again so that these tests do not depend on the parameterized suite having
    // run before them.
    NodeGraph::RegisterBehaviour<Phase::PhaseGraph, LogStep>("LogStep");
    NodeGraph::RegisterBehaviour<Phase::PhaseGraph, LogCommand>("LogCommand");
    EnableLog();
    m_machine = engine::GameObject::Create("Graph")->AddComponent<Phase::PhaseFSM>();
  }
  // Gives back null when the text does not parse, after noting the error; callers assert on the
  // result before they instantiate it.
  std::shared_ptr<engine::ObjectTemplate> Load(const std::string& text) {
    std::string error;
    auto t = engine::ObjectTemplate::Parse(text, "PhaseFSM/Authored", &error);
    EXPECT_TRUE(t) << error;
    return t;
  }
  Phase::PhaseFSM* m_machine = nullptr;
};

TEST_F(NodeGraphAuthoringTest, IdsAreUniqueNonZeroAndSharedWithComments) {
  std::vector<int32_t> ids;
  for (int i = 0; i < 20; ++i) ids.push_back(m_machine->CreateState()->stateID());
  for (int i = 0; i < 20; ++i) ids.push_back(m_machine->CreateComment()->commentID());
  // Sorting puts equal ids next to each other, so adjacent_find sees a duplicate between any two
  // nodes, states and comments alike. It also makes the check on the front element cover every id.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  EXPECT_GT(ids.front(), 0);
  Phase::State* first = m_machine->states().front();
  EXPECT_EQ(m_machine->startStateID(), first->stateID());
  EXPECT_EQ(first->name, "New Sequence");
  EXPECT_EQ(m_machine->GetNodeFromID(first->stateID()), first);
  Phase::CommentNode* comment = m_machine->comments().back();
  // Copied out before the deletion, since the node must not be read once it has been deleted.
  const int32_t commentId = comment->commentID();
  EXPECT_EQ(m_machine->GetNodeFromID(commentId), comment);
  m_machine->DeleteNode(comment);
  EXPECT_EQ(m_machine->GetCommentFromID(commentId), nullptr);
}

TEST_F(NodeGraphAuthoringTest, AStateKeepsOneMainStepAndAppendsCommands) {
  Phase::State* s = m_machine->CreateState();
  LogStep* first = s->AddBehaviour<LogStep>();
  LogCommand* command = s->AddBehaviour<LogCommand>();
  // A second main step takes the place of the first at index 0, ahead of the command, instead of
  // being appended.
  LogStep* second = s->AddBehaviour<LogStep>();
  EXPECT_EQ(s->behaviours(), (std::vector<Phase::StateBehaviour*>{second, command}));
  EXPECT_EQ(s->GetMainBehaviour(), second);
  EXPECT_EQ(s->GetBehaviours<LogStep>().size(), 2u);  // the command is a LogStep too
  EXPECT_EQ(s->GetBehaviour("LogCommand"), command);
  EXPECT_EQ(second->state(), s);
  // No frame has passed, so the replaced step is expected to be disabled and off the list as soon
  // as the new one is added.
  EXPECT_FALSE(first->enabled());
  EXPECT_FALSE(s->Contains(first));
  s->SwapBehaviour(0, 1);
  EXPECT_EQ(s->behaviours().front(), command);
  // The main step is found by its kind and not by its place: after the swap the command stands
  // first, and second is still the main step.
  EXPECT_EQ(s->GetMainBehaviour(), second);
  second->Destroy();
  EXPECT_EQ(s->GetMainBehaviour(), nullptr);
}

TEST_F(NodeGraphAuthoringTest, CreatingWhatIsNoBehaviourIsAnArgumentError) {
  Phase::State* s = m_machine->CreateState();
  EXPECT_EQ(s->AddBehaviour("PhaseFSM", false), nullptr);
  EXPECT_TRUE(m_console->Contains("The type `PhaseFSM' must be convertible to `StateBehaviour' in order to use it "
                                  "as parameter `type'"));
  EXPECT_EQ(Phase::StateBehaviour::Create(m_machine, s->stateID(), "NoSuchType"), nullptr);
  EXPECT_NE(s->AddBehaviour("LogStep", false), nullptr);
  // The refused type must not have been added as a component on the way: the fixture's machine is
  // still the only one on the object.
  EXPECT_EQ(m_machine->gameObject()->GetComponents<Phase::PhaseFSM>().size(), 1u);
  // Moving to where something already is gets refused, both for a state within its own machine and
  // for a step within its own state.
  EXPECT_FALSE(s->Move(m_machine));
  EXPECT_FALSE(Phase::ComponentUtility::MoveBehaviour(s, s->GetMainBehaviour()));
}

// A template whose behaviours name their state but are not listed: start-up
// lists them; of two main steps the later wins.
TEST_F(NodeGraphAuthoringTest, StartUpReattachesBehavioursThatNameTheirState) {
  // The state is resident so that its steps begin at start-up without a transition. The stray step
  // names the state id but no machine, so it must not be listed.
  auto t = Load(R"({"root": {"name": "G", "components": [
      {"type": "PhaseFSM", "id": 2, "fields": {"_States": [
        {"_StateMachine": {"$ref": 2}, "_StateID": 7, "_Resident": true, "_Behaviours": []}]}},
      {"type": "LogStep", "id": 3, "fields": {"_StateMachine": {"$ref": 2}, "_StateID": 7, "tag": "first"}},
      {"type": "LogCommand", "id": 4, "fields": {"_StateMachine": {"$ref": 2}, "_StateID": 7, "_SequenceType": 1, "tag": "cmd"}},
      {"type": "LogStep", "id": 5, "fields": {"_StateMachine": {"$ref": 2}, "_StateID": 7, "tag": "second"}},
      {"type": "LogStep", "id": 6, "fields": {"_StateID": 7, "tag": "stray"}}]}})");
  ASSERT_TRUE(t);
  std::vector<std::string> log;
  g_log = &log;
  engine::GameObject* go = t->Instantiate();
  Step();
  auto* machine = go->GetComponent<Phase::PhaseFSM>();
  Phase::State* s = machine->GetStateFromID(7);
  // Four steps come down to two: the later main step replaces the earlier one, the command is
  // added, and the stray one is left out.
  ASSERT_EQ(s->behaviours().size(), 2u);
  EXPECT_EQ(static_cast<LogStep*>(s->behaviours()[0])->tag, "second");
  EXPECT_EQ(static_cast<LogStep*>(s->behaviours()[1])->tag, "cmd");
  // The step called first logs nothing at all, so the lists are put right before the resident
  // state begins.
  EXPECT_EQ(log, (std::vector<std::string>{"second+", "cmd+"}));
  g_log = nullptr;
}

TEST_F(NodeGraphAuthoringTest, ADuplicatedStateIdWarnsAndTheFirstStateWins) {
  auto t = Load(R"({"root": {"name": "G", "components": [
      {"type": "PhaseFSM", "id": 2, "fields": {"_States": [
        {"_StateMachine": {"$ref": 2}, "_StateID": 5, "name": "one"},
        {"_StateMachine": {"$ref": 2}, "_StateID": 5, "name": "two"}]}}]}})");
  ASSERT_TRUE(t);
  auto* machine = t->Instantiate()->GetComponent<Phase::PhaseFSM>();
  EXPECT_EQ(machine->GetStateFromID(5)->name, "one");
  EXPECT_TRUE(m_console->Contains("state id 5 is used twice"));
  // The second state loses just the lookup by id. It stays in the machine and can be found by
  // name, still carrying the shared id 5.
  EXPECT_EQ(machine->FindStates("two").size(), 1u);
  EXPECT_EQ(machine->FindState("two")->stateID(), 5);
}

TEST_F(NodeGraphAuthoringTest, FindersSeeActiveMachinesByNameInHierarchyOrder) {
  m_machine->fsmName = "a";
  auto* second = engine::GameObject::Create("Second")->AddComponent<Phase::PhaseFSM>();
  second->fsmName = "b";
  // Two machines of the same name on one object show that the order of components decides after
  // the order of objects.
  auto* third = second->gameObject()->AddComponent<Phase::PhaseFSM>();
  third->fsmName = "b";
  auto* hidden = engine::GameObject::Create("Hidden")->AddComponent<Phase::PhaseFSM>();
  hidden->fsmName = "a";
  // Its name matches "a", so it would appear in that search below if inactive objects were
  // counted.
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(Phase::PhaseFSM::FindFSM(), m_machine);
  EXPECT_EQ(Phase::PhaseFSM::FindFSM("b"), second);
  EXPECT_EQ(Phase::PhaseFSM::FindFSMs("b"), (std::vector<Phase::PhaseFSM*>{second, third}));
  EXPECT_EQ(Phase::PhaseFSM::FindFSMs("a"), (std::vector<Phase::PhaseFSM*>{m_machine}));
  // Names are compared with regard to case.
  EXPECT_EQ(Phase::PhaseFSM::FindFSM("B"), nullptr);
  EXPECT_EQ(Phase::PhaseFSM::FindFSM(second->gameObject(), "b"), second);
  // Given an object, the search stays on it: a machine named "b" exists elsewhere but is not
  // returned.
  EXPECT_EQ(Phase::PhaseFSM::FindFSM(m_machine->gameObject(), "b"), nullptr);
}

// The machine's object destroyed: its steps go with it, and references to
// both read as empty.
TEST_F(NodeGraphAuthoringTest, DestroyingTheMachineDestroysItsSteps) {
  Phase::State* s = m_machine->CreateState();
  engine::Ref<LogStep> step(s->AddBehaviour<LogStep>());
  engine::Ref<Phase::PhaseFSM> machine(m_machine);
  // Just the machine component is destroyed, not the game object that carries it. The step sits on
  // that same object, so it goes because of the machine and not because its object went.
  engine::Object::Destroy(m_machine);
  Step(2);
  EXPECT_FALSE(machine);
  EXPECT_FALSE(step);
}

}  // namespace
