// The tutorial manager over a hand-built graph: the event index and the start
// rules, the bookkeeping of a running tutorial, and the step graph's entry,
// moves, skip and look-ups.

#include <gmock/gmock.h>

#include "masterdata/tables/DBC_Tutorial.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/items/GUIEquipment.h"
#include "tutorial/TutorialBattleSteps.h"
#include "tutorial/TutorialMoveSteps.h"
#include "ui/tutorial/TutorialMoveWindows.h"
#include "tutorial/TutorialTest.h"
#include "support/TimeBound.h"

namespace tutorialtest {
namespace {

using ::testing::ElementsAre;

class GTutorialMgrTest : public TutorialTest {
 protected:
  // Four guide tutorials on the opening of GUIWndStore (3003), in table order:
  // one needs a cleared quest, one a tutorial not done, one has no graph
  // state, the last has no condition; one on the tutorial field's start; and
  // one each on the opening of the inventory (GUIWndEquipment, 3001) and of
  // the forge (GUIWindowReinforce, 4001).
  std::string ExtraSql() const override {
    return SimulationTest::ExtraSql() + R"SQL(
      INSERT OR REPLACE INTO "Type_TutorialCondition" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
        (3001, 'GUIWndEquipment', 0, 'GUIWndEquipment', 'FFFFFF'),
        (4001, 'GUIWindowReinforce', 0, 'GUIWindowReinforce', 'FFFFFF');
      INSERT OR REPLACE INTO "Tutorial" ("ID", "TutorialName", "PreConditionID", "LevelCondition",
          "QuestCondition", "QuestProgressCondition", "EventType", "EventCondition") VALUES
        (2001, 'quest', 0, 1, 100101, 0, 11, 3003),
        (2002, 'after', 2999, 1, 0, 0, 11, 3003),
        (2003, 'no state', 0, 1, 0, 0, 11, 3003),
        (2004, 'store', 0, 1, 0, 0, 11, 3003),
        (3000, 'field', 0, 1, 0, 0, 1, 1003),
        (2101, 'inventory', 0, 1, 0, 0, 11, 3001),
        (2102, 'forge', 0, 1, 0, 0, 11, 4001);
    )SQL";
  }
  // Entry states for 2001, 2002, 2004 and 3000, each leading to a marked step.
  Quest::QuestFSM* GuideGraph() {
    Quest::QuestFSM* fsm = MakeGraph();
    std::vector<GateStep*> entries;
    for (int32_t id : {2001, 2002, 2004, 3000}) entries.push_back(AddStep<GateStep>(fsm, id));
    const char* tags[] = {"quest", "after", "store", "field"};
    for (size_t i = 0; i < entries.size(); ++i) Link(entries[i], AddMark(fsm, tags[i]));
    Step();
    log.clear();
    return fsm;
  }
};

TEST_F(GTutorialMgrTest, AnEventStartsTheFirstRowOfItsKeyWhoseConditionsHoldAndLogsItAtOnce) {
  server->SetEnable(false);  // the log goes to the game server
  Quest::QuestFSM* fsm = GuideGraph();
  GTutorialMgr* tutorials = Tutorials();
  tutorials->InitTutorialData(std::vector<int32_t>{});
  EXPECT_FALSE(tutorials->IsPlayedBattleTutorial());
  EXPECT_TRUE(tutorials->IsComplete(0));

  tutorials->DoEvent(Type_Tutorial::UIOpen, "GUIWndStore");
  ASSERT_TRUE(tutorials->IsPlaying());
  EXPECT_EQ(tutorials->CurrentTutorial()->ID, 2004);
  EXPECT_TRUE(tutorials->IsComplete(2004));  // done from its start
  ASSERT_TRUE(game.WaitForMessages(static_cast<int16_t>(OperationCode::TUTORIAL_LOG), 1));
  EXPECT_THAT(TutorialLogs(), ElementsAre(R"({"Index":2004})"));
  // The entry step moves on to its lesson 0.2 s later.
  Step(3, 0.1f);
  EXPECT_EQ(Current(fsm), "store");

  // While it runs every other event is dropped, and stays lost after its end.
  tutorials->DoEvent(Type_Tutorial::PhaseEnter, "GModeTutorialField");
  EXPECT_EQ(tutorials->CurrentTutorial()->ID, 2004);
  tutorials->CompleteCurrentTutorial();
  EXPECT_FALSE(tutorials->IsPlaying());
  EXPECT_FALSE(tutorials->IsComplete(3000));
  // A done row is no longer in the index: the same event starts nothing.
  tutorials->DoEvent(Type_Tutorial::UIOpen, "GUIWndStore");
  EXPECT_FALSE(tutorials->IsPlaying());
  // Starting a done id by hand is refused.
  tutorials->StartTutorial(DBC_Tutorial::GetById(2004));
  EXPECT_FALSE(tutorials->IsPlaying());
  EXPECT_TRUE(Logged("Toturial ID = 2004 is already Clear!!"));
  // RemoveTutorial puts the row back.
  tutorials->RemoveTutorial(2004);
  tutorials->DoEvent(Type_Tutorial::UIOpen, "GUIWndStore");
  EXPECT_TRUE(tutorials->IsPlaying());
}

TEST_F(GTutorialMgrTest, TheStartRulesDecideWhichRowOfAKeyStarts) {
  struct Case {
    const char* name;
    std::vector<int32_t> log;
    std::function<void(GTutorialMgrTest&)> setup;
    Type_Tutorial type;
    std::string condition;
    int32_t started;  // 0: none
  };
  auto gate = [](int32_t id, bool open) {
    return [id, open](GTutorialMgrTest& t) {
      dynamic_cast<GateStep*>(t.FrameMgr()->GetStepSequence(id))->open = open;
    };
  };
  const std::vector<Case> cases = {
      {"no condition row by that name", {}, nullptr, Type_Tutorial::UIOpen, "GUIWndNowhere", 0},
      {"a key without rows", {}, nullptr, Type_Tutorial::UIClose, "GUIWndStore", 0},
      {"the precondition done: the earlier row starts", {2999}, nullptr, Type_Tutorial::UIOpen, "GUIWndStore", 2002},
      {"a closed start condition passes to the next row", {2999}, gate(2002, false), Type_Tutorial::UIOpen,
       "GUIWndStore", 2004},
      {"every row done", {2001, 2002, 2003, 2004}, nullptr, Type_Tutorial::UIOpen, "GUIWndStore", 0},
      {"the battle tutorial field", {1000}, nullptr, Type_Tutorial::PhaseEnter, "GModeTutorialField", 3000},
      {"no graph loaded: nothing is startable", {}, [](GTutorialMgrTest& t) { t.FrameMgr()->SetTutorialFSM(nullptr); },
       Type_Tutorial::UIOpen, "GUIWndStore", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuideGraph();
    GTutorialMgr* tutorials = Tutorials();
    tutorials->InitTutorialData(c.log);
    if (c.setup) c.setup(*this);
    tutorials->DoEvent(c.type, c.condition);
    EXPECT_EQ(tutorials->IsPlaying() ? tutorials->CurrentTutorial()->ID : 0, c.started);
    tutorials->CompleteCurrentTutorial();
  }
  // A quest the manager reports cleared lets the first row start (no quest
  // manager: it never starts, as above).
}

TEST_F(GTutorialMgrTest, OpeningTheInventoryOrTheForgeStartsTheGuideTutorialOfThatWindow) {
  struct Case {
    const char* window;
    std::function<GUIWndBase*(GUIMgr*)> show;
    int32_t started;
  };
  const Case cases[] = {
      {"GUIWndEquipment", [](GUIMgr* ui) { return ui->ShowUI<GUIWndEquipment>(); }, 2101},
      {"GUIWindowReinforce", [](GUIMgr* ui) { return ui->ShowUI<GUIWindowReinforce>(); }, 2102},
  };
  Quest::QuestFSM* fsm = MakeGraph();
  for (int32_t id : {2101, 2102}) Link(AddStep<GateStep>(fsm, id), AddMark(fsm, std::to_string(id)));
  Step();
  GTutorialMgr* tutorials = Tutorials();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    tutorials->InitTutorialData(std::vector<int32_t>{});
    GUIMgr* ui = GUIMgr::Get();
    GUIWndBase* wnd = c.show(ui);
    ASSERT_NE(wnd, nullptr);
    Step(2);
    ASSERT_TRUE(tutorials->IsPlaying());
    EXPECT_EQ(tutorials->CurrentTutorial()->ID, c.started);
    Step(3, 0.1f);
    EXPECT_EQ(Current(fsm), std::to_string(c.started));  // its lesson, past the entry
    tutorials->CompleteCurrentTutorial();
    ui->CloseUI(wnd, false);
    Step(2);
    // Done from its start: the next opening starts nothing.
    c.show(ui);
    Step(2);
    EXPECT_FALSE(tutorials->IsPlaying());
    ui->CloseUI(wnd, false);
    Step(2);
  }
}

TEST_F(GTutorialMgrTest, TheGraphIsEnteredMovedAndSkippedByItsMainSteps) {
  Quest::QuestFSM* fsm = MakeGraph();
  // A(10) -> B | C(10) -> D | E, where B, D and E are final.
  MarkStep* a = AddMark(fsm, "A", 10);
  Link(a, AddMark(fsm, "B"));
  MarkStep* c = AddMark(fsm, "C", 10);
  Link(c, AddMark(fsm, "D"));
  AddMark(fsm, "E");
  Step();
  Tutorial::GTutorialFrameMgr* frames = FrameMgr();

  EXPECT_FALSE(frames->SetStepSequenceTransition(77));
  EXPECT_EQ(Current(fsm), "");
  EXPECT_FALSE(frames->NextTransition());  // no current state
  EXPECT_TRUE(frames->SetStepSequenceTransition(10));
  EXPECT_EQ(Current(fsm), "A");  // the first of two states with the id
  EXPECT_TRUE(frames->NextTransition());
  EXPECT_EQ(Current(fsm), "B");
  EXPECT_FALSE(frames->NextTransition());  // B has no successor: it stays
  EXPECT_EQ(Current(fsm), "B");
  EXPECT_TRUE(frames->SequenceTransition(c->stateID()));
  EXPECT_FALSE(frames->SequenceTransition(99));
  EXPECT_EQ(Current(fsm), "C");

  // The chain after the last state with the id (C -> D) holds a marked step.
  EXPECT_TRUE(frames->IsContainSequence<MarkStep>(10));
  EXPECT_FALSE(frames->IsContainSequence<CommonDelay>(10));
  EXPECT_FALSE(frames->IsContainSequence<MarkStep>(77));
  // Only entry steps (Tutorial_Step) make a tutorial startable.
  EXPECT_FALSE(frames->IsStartable(10));

  log.clear();
  frames->LastStateTransition();
  EXPECT_THAT(log, ElementsAre("C-", "B+", "B-", "D+", "D-", "E+"));
  EXPECT_EQ(Current(fsm), "E");
}

// The look-ahead for a step kind follows the next states once round a loop
// and answers no.
TEST_F(GTutorialMgrTest, TheLookAheadOnAGraphThatLoopsBackEnds) {
  testsupport::TimeBound bound(std::chrono::seconds(5));  // a look-ahead that misses the loop never ends
  Quest::QuestFSM* fsm = MakeGraph();
  // F(20) -> G -> H -> G ...; and I(30) -> itself.
  MarkStep* f = AddMark(fsm, "F", 20);
  MarkStep* g = AddMark(fsm, "G");
  MarkStep* h = AddMark(fsm, "H");
  Link(f, g);
  Link(g, h);
  Link(h, g);
  MarkStep* i = AddMark(fsm, "I", 30);
  Link(i, i);
  Step();
  EXPECT_FALSE(FrameMgr()->IsContainSequence<CommonDelay>(20));
  EXPECT_FALSE(FrameMgr()->IsContainSequence<CommonDelay>(30));
  EXPECT_TRUE(FrameMgr()->IsContainSequence<MarkStep>(20));
  EXPECT_TRUE(FrameMgr()->IsContainSequence<MarkStep>(30));  // its own state comes next
}

TEST_F(GTutorialMgrTest, TheFrameListsKeepTheirOrderAndTheirFirsts) {
  Tutorial::GTutorialFrameMgr* frames = FrameMgr();
  EXPECT_EQ(frames->GetBossIndex(), 0);
  frames->AddBossIndex(3003);
  frames->AddBossIndex(3004);
  EXPECT_EQ(frames->GetBossIndex(), 3003);
  EXPECT_EQ(frames->GetKavraIndex(), 0);  // whatever the boss list holds
  frames->AddPreLoadScene("Cinema_A");
  frames->AddPreLoadScene("Cinema_A");
  frames->AddPreLoadScene("cinema_a");
  EXPECT_THAT(frames->GetPreLoadScene(), ElementsAre("Cinema_A", "cinema_a"));
  frames->Clear();
  EXPECT_EQ(frames->GetBossIndex(), 0);
  EXPECT_TRUE(frames->GetPreLoadScene().empty());
}

TEST_F(GTutorialMgrTest, ADelayOfZeroMovesOnOneFrameLater) {
  Quest::QuestFSM* fsm = MakeGraph();
  CommonDelay* delay = AddStep<CommonDelay>(fsm);
  Link(delay, AddMark(fsm, "after"));
  Step();
  ASSERT_TRUE(FrameMgr()->SequenceTransition(delay->stateID()));
  EXPECT_EQ(Current(fsm), "#" + std::to_string(delay->stateID()));
  Step();
  EXPECT_EQ(Current(fsm), "after");
}

TEST_F(GTutorialMgrTest, TheBackKeyOfAMovementWindowSkipsTheBattleTutorialToItsEnd) {
  Quest::QuestFSM* fsm = MakeGraph();
  GateStep* entry = AddStep<GateStep>(fsm, 3000);
  auto* click = AddStep<Tutorial_ClickMove>(fsm);
  Link(entry, click);
  Link(click, AddStep<Tutorial_End>(fsm));
  Step();
  GTutorialMgr* tutorials = Tutorials();
  tutorials->InitTutorialData(std::vector<int32_t>{1000});
  tutorials->SetSkipEnable(false);
  tutorials->DoEvent(Type_Tutorial::PhaseEnter, "GModeTutorialField");
  ASSERT_TRUE(tutorials->IsPlaying());
  Step(3, 0.1f);
  auto* window = GUIMgr::Get()->GetUI<Tutorial::GUITutorialWindow_ClickMove>();
  ASSERT_NE(window, nullptr);

  EXPECT_TRUE(window->onBack());
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().type, MessageBoxType::OK_Cancel);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  // The skip entered the final state: the tutorial is over, the simulated
  // server is off and gone, and the character list goes to the game server.
  EXPECT_FALSE(tutorials->IsPlaying());
  EXPECT_TRUE(tutorials->GetSkipEnable());
  EXPECT_NE(dynamic_cast<Tutorial_End*>(fsm->currentState()->GetMainBehaviour()), nullptr);
  Step();
  EXPECT_FALSE(GVirtualServer::IsServerOn());
  EXPECT_FALSE(GVirtualServer::IsSafe());
  EXPECT_TRUE(game.WaitForMessages(static_cast<int16_t>(OperationCode::PLAYER_LIST), 1));
  EXPECT_EQ(GUIMgr::Get()->GetUI<Tutorial::GUITutorialWindow_ClickMove>(), nullptr);
}

}  // namespace
}  // namespace tutorialtest
