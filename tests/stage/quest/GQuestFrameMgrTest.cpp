// The quest frame manager: the state entered for each reported step, the
// carry-on order, the dialogue NPC's arrival, the dialogue's skip, Next and
// the dialogue NPC itself.

#include <gmock/gmock.h>

#include "QuestFixture.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GQuestData.h"
#include "world/npcs/GNpc.h"

namespace {

using questtest::LogStep;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QuestFrameMgrTest : public questtest::QuestTest {};

TEST_F(QuestFrameMgrTest, TheReportedStepEntersTheFirstStateThatStandsForIt) {
  // States in list order: two for StandbyAccept, one each for Progress and
  // StandbyComplete, and one for no step.
  Quest::QuestFSM* fsm = MakeGraph(501);
  AddLog(fsm, "offer", Type_QuestStep::StandbyAccept);
  AddLog(fsm, "offer2", Type_QuestStep::StandbyAccept);
  AddLog(fsm, "run", Type_QuestStep::Progress);
  AddLog(fsm, "plain", Type_QuestStep::None);
  AddLog(fsm, "done", Type_QuestStep::StandbyComplete);
  Step();
  struct Case {
    Type_QuestStep step;
    std::string entered;  // "" when no state stands for it
  };
  const Case cases[] = {{Type_QuestStep::StandbyAccept, "offer"},
                        {Type_QuestStep::Progress, "run"},
                        {Type_QuestStep::StandbyComplete, "done"},
                        {Type_QuestStep::None, "plain"},
                        {Type_QuestStep::Max, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.step));
    fsm->ResetCurrentState();
    SetQuest(501, c.step);
    m_console->Clear();
    Frames()->ProgressCurrentQuest();
    EXPECT_EQ(Current(fsm), c.entered);
    EXPECT_EQ(m_console->Contains("SetQuest Seq Error"), c.entered.empty());
  }
  // Another quest's id, id 0, or outside the open field: the graph stays.
  fsm->ResetCurrentState();
  for (int32_t other : {502, 0}) {
    SetQuest(other, Type_QuestStep::Progress);
    Frames()->ProgressCurrentQuest();
    EXPECT_EQ(Current(fsm), "");
  }
  SetQuest(501, Type_QuestStep::Progress);
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  Frames()->ProgressCurrentQuest();
  EXPECT_EQ(Current(fsm), "");
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  Frames()->ProgressCurrentQuest();
  EXPECT_EQ(Current(fsm), "run");
  // No data clears the current quest.
  Frames()->SetQuestData(nullptr);
  EXPECT_EQ(Frames()->CurQuestID(), 0);
  EXPECT_EQ(Frames()->GetQuestStep(), Type_QuestStep::None);
}

TEST_F(QuestFrameMgrTest, CarryingOnRunsTheStepThenEntersItsStateAgainAfterTheFrame) {
  Quest::QuestFSM* fsm = MakeGraph(501);
  AddLog(fsm, "run", Type_QuestStep::Progress);
  Step();
  SetQuest(501, Type_QuestStep::Progress);
  Frames()->ProgressCurrentQuest();
  log.clear();
  Frames()->OnStateExec();
  EXPECT_THAT(log, ElementsAre("run!"));
  Step();
  EXPECT_THAT(log, ElementsAre("run!", "run-", "run+"));
  // A step no state stands for: the log line, nothing run.
  SetQuest(501, Type_QuestStep::StandbyComplete);
  log.clear();
  Frames()->OnStateExec();
  Step();
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(m_console->Contains("OnStateExec : StandbyComplete : 501"));
}

TEST_F(QuestFrameMgrTest, ReachingTheDialogueNpcMovesOnFromTheStepThatPlacedIt) {
  Quest::QuestFSM* fsm = MakeGraph(501);
  Quest::State* offerState = nullptr;
  auto* offer = AddStep<Quest::Quest_StartDialog>(fsm, &offerState);
  LogStep* talk = AddLog(fsm, "talk", Type_QuestStep::None);
  LogStep* later = AddLog(fsm, "later", Type_QuestStep::None);
  offer->m_Valid.stateID = talk->stateID();
  offer->m_NotValid.stateID = later->stateID();
  offer->m_Implement.Reset(Param<Quest::Implement_SpawnNpc>(fsm, engine::Vector3(4, 0, 6)));
  offer->m_Implement->m_NpcID = 60010;
  Step();
  SetQuest(501, Type_QuestStep::StandbyAccept);
  Frames()->ProgressCurrentQuest();
  GNpc* npc = Frames()->GetDialogNpc();
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->GetQuestSeqId(), offerState->stateID());

  struct Case {
    const char* name;
    Type_QuestStep step;  // the quest's step when the NPC is reached
    int32_t seqId;        // the NPC's quest state (-1: as placed)
    bool moved;
    std::string entered;
  };
  const Case cases[] = {
      {"offered: the dialogue", Type_QuestStep::StandbyAccept, -1, true, "talk"},
      {"accepted already: the other branch", Type_QuestStep::Progress, -1, true, "later"},
      {"placed by no step", Type_QuestStep::StandbyAccept, 0, false, "#" + std::to_string(offerState->stateID())},
      {"a state that is gone", Type_QuestStep::StandbyAccept, 999, false, "#" + std::to_string(offerState->stateID())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetQuest(501, Type_QuestStep::StandbyAccept);
    Frames()->ProgressCurrentQuest();
    SetQuest(501, c.step);
    npc->SetQuestSeqId(c.seqId < 0 ? offerState->stateID() : c.seqId);
    m_console->Clear();
    EXPECT_EQ(Frames()->SetDialog(npc), c.moved);
    EXPECT_EQ(Current(fsm), c.entered);
    EXPECT_EQ(m_console->Contains(engine::LogLevel::Warning, "SetQuest Seq Error"), !c.moved);
  }
}

// A chain of dialogue states built from a list of next links (indices into
// the chain, -1 for no link, -2 for a plain state after the chain).
TEST_F(QuestFrameMgrTest, SkippingLandsOnTheLastLineOfTheDialogueChain) {
  struct Case {
    const char* name;
    std::vector<int> next;  // per line
    int from;
    std::string landed;     // "line<i>", "plain" or "" (nothing happens)
  };
  const std::vector<Case> cases = {
      {"one line, then a plain state", {-2}, 0, "line0"},
      {"three lines, from the first", {1, 2, -2}, 0, "line2"},
      {"three lines, from the last", {1, 2, -2}, 2, "line2"},
      {"a last line without a next state", {1, 2, -1}, 0, ""},
      {"a cycle: the line before the repeat", {1, 2, 0}, 0, "line2"},
      {"a cycle entered midway", {1, 2, 1}, 0, "line2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Quest::QuestFSM* fsm = MakeGraph(600);
    std::vector<Quest::Quest_Dialog*> lines;
    for (size_t i = 0; i < c.next.size(); ++i) lines.push_back(AddStep<Quest::Quest_Dialog>(fsm));
    LogStep* plain = AddLog(fsm, "plain", Type_QuestStep::None);
    for (size_t i = 0; i < c.next.size(); ++i)
      lines[i]->m_NextSequence.stateID =
          c.next[i] == -1 ? 0 : c.next[i] == -2 ? plain->stateID() : lines[c.next[i]]->stateID();
    Step();
    SetQuest(600, Type_QuestStep::None);
    fsm->ResetCurrentState();
    Frames()->SequenceSkip(lines[c.from]->stateID());
    std::string landed;
    if (Quest::State* s = fsm->currentState())
      for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]->stateID() == s->stateID()) landed = "line" + std::to_string(i);
    EXPECT_EQ(landed, c.landed);
    engine::Object::Destroy(fsm->gameObject());
    Step();
  }
  // A skip from a state that is not a dialogue line does nothing.
  Quest::QuestFSM* fsm = MakeGraph(601);
  LogStep* plain = AddLog(fsm, "plain", Type_QuestStep::None);
  Step();
  SetQuest(601, Type_QuestStep::None);
  Frames()->SequenceSkip(plain->stateID());
  EXPECT_EQ(Current(fsm), "");
}

TEST_F(QuestFrameMgrTest, NextFollowsTheCurrentStepsLink) {
  Quest::QuestFSM* fsm = MakeGraph(501);
  LogStep* a = AddLog(fsm, "a", Type_QuestStep::Progress);
  LogStep* b = AddLog(fsm, "b", Type_QuestStep::None);
  a->m_NextSequence.stateID = b->stateID();
  Step();
  SetQuest(501, Type_QuestStep::Progress);
  Frames()->Next();  // no current state yet
  EXPECT_EQ(Current(fsm), "");
  Frames()->ProgressCurrentQuest();
  Frames()->Next();
  EXPECT_EQ(Current(fsm), "b");
  Frames()->Next();  // b has no next state
  EXPECT_EQ(Current(fsm), "b");
}

TEST_F(QuestFrameMgrTest, TheDialogueNpcIsKeptForItsIdMovedAndReplacedForAnother) {
  Frames()->CreateDialogNpc(60010, engine::Vector3(1, 0, 1), 90.0f, 7);
  GNpc* first = Frames()->GetDialogNpc();
  ASSERT_NE(first, nullptr);
  Frames()->CreateDialogNpc(60010, engine::Vector3(5, 0, 2), 0.0f, 9);
  EXPECT_EQ(Frames()->GetDialogNpc(), first);
  EXPECT_FLOAT_EQ(first->GetPos().x, 5.0f);
  EXPECT_EQ(first->GetQuestSeqId(), 9);
  Frames()->CreateDialogNpc(60011, engine::Vector3(2, 0, 2), 0.0f, 11);
  GNpc* second = Frames()->GetDialogNpc();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetNpcTable()->ID, 60011);
  EXPECT_EQ(second->GetQuestSeqId(), 11);
  Frames()->ClearDialogNpc();
  EXPECT_EQ(Frames()->GetDialogNpc(), nullptr);
}

}  // namespace
