// The quest line against the stand-in game server through the client's own
// handlers: a quest offered, talked over, accepted, run to its battle entry
// and handed in; and the quest manager's list.

#include <gmock/gmock.h>

#include "QuestFixture.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/QuestMessages.h"
#include "stage/missions/GQuestMgr.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Op = OperationCode;

int16_t Code(Op op) { return static_cast<int16_t>(op); }

std::string QuestJson(int32_t id, Type_QuestStep step) {
  return R"({"QuestId":)" + std::to_string(id) + R"(,"CompleteStatus":)" +
         std::to_string(static_cast<int32_t>(step)) + R"(,"RequireValue":0,"RequireMax":1})";
}

class QuestLineTest : public questtest::QuestTest {
 protected:
  static GQuestMgr* Quests() { return GQuestMgr::Get(); }
  static GQuestData Data(int32_t id, Type_QuestStep step) {
    GQuestData q;
    q.QuestId = id;
    q.CompleteStatus = static_cast<int32_t>(step);
    return q;
  }
};

TEST_F(QuestLineTest, AQuestGoesFromItsOfferToItsHandInOnTheServersWord) {
  testsupport::LocalAvatar me;
  me.data.Job = 1;
  me.data.Level = 10;
  ASSERT_NE(me.Make(), nullptr);
  // The battle entry of the quest's field: NPC 60002 stands in the world.
  auto gate = GNpc::IndexToNpcData(60002);
  ASSERT_NE(GObjectMgr::Get()->CreateNpc(gate->ObjectId, gate), nullptr);

  // The graph: offer, two lines, the acceptance; the running quest; the hand-in and a wait.
  const int32_t quest = 100101;
  Quest::QuestFSM* fsm = MakeGraph(quest);
  auto* offer = AddStep<Quest::Quest_StartDialog>(fsm);
  auto* line1 = AddStep<Quest::Quest_Dialog>(fsm);
  auto* line2 = AddStep<Quest::Quest_Dialog>(fsm);
  auto* accept = AddStep<Quest::Quest_DialogComplete>(fsm);
  auto* run = AddStep<Quest::Quest_ProgressMiniScriptUI>(fsm);
  auto* handIn = AddStep<Quest::Quest_CompleteMiniScriptUI>(fsm);
  auto* thanks = AddStep<Quest::Quest_Waiting>(fsm);
  offer->m_Valid.stateID = line1->stateID();
  line1->m_NextSequence.stateID = line2->stateID();
  line2->m_NextSequence.stateID = accept->stateID();
  handIn->m_NextSequence.stateID = thanks->stateID();
  thanks->_Duration = 0.5f;
  offer->m_Implement.Reset(Param<Quest::Implement_SpawnNpc>(fsm, engine::Vector3(1, 0, 1)));
  offer->m_Implement->m_NpcID = 60010;
  handIn->m_Implement.Reset(Param<Quest::Implement_SpawnNpc>(fsm, engine::Vector3(1, 0, 1)));
  handIn->m_Implement->m_NpcID = 60010;
  run->m_Implement.Reset(Param<Quest::Implement_MoveToRandomPos>(fsm, engine::Vector3(0, 0, 1)));
  Step();
  auto currentIs = [&](Quest::StateBehaviour* step) {
    return fsm->currentState() && fsm->currentState()->stateID() == step->stateID();
  };

  testsupport::StandInGameServer game;
  game.Script(Code(Op::QUEST_ACCEPT), [&](const testsupport::ServerFrame& f) {
    auto req = protojson::Parse<NDQuestBase>(f.body);
    const int32_t id = req ? req->QuestId : 0;
    return std::vector<testsupport::ServerReply>{
        {Code(Op::QUEST_ACCEPT), 0,
         R"({"QuestId":)" + std::to_string(id) + R"(,"QuestData":)" + QuestJson(id, Type_QuestStep::Progress) + "}"}};
  });
  ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, game));

  // 1. The list: the offer's state, its NPC placed with the offer's mark.
  ASSERT_TRUE(game.Send(Code(Op::QUEST_LIST), 0,
                        R"({"QuestActiveLists":[)" + QuestJson(quest, Type_QuestStep::StandbyAccept) + "]}"));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return currentIs(offer); }));
  GNpc* npc = Frames()->GetDialogNpc();
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->GetNpcTable()->ID, 60010);

  // 2. Carrying on: the avatar stands by the NPC, whose arrival opens the first line at once.
  windows.clear();
  Frames()->OnStateExec();
  EXPECT_TRUE(currentIs(line1));
  EXPECT_THAT(windows, ElementsAre("Show GUIQuestEpicDialogWindow"));
  EXPECT_EQ(dialogStep, line1);
  Step();  // the carried-on step's state is entered again after the frame

  // 3. The lines' Ok buttons; the last one leads to the acceptance, which asks the server.
  line1->DialogResult(Quest::Quest_Dialog::eSeqType::Ok);
  EXPECT_TRUE(currentIs(line2));
  hud->log.clear();
  line2->DialogResult(Quest::Quest_Dialog::eSeqType::Ok);
  EXPECT_TRUE(currentIs(accept));
  ASSERT_TRUE(game.WaitForMessages(Code(Op::QUEST_ACCEPT), 1));
  EXPECT_THAT(game.Bodies(Code(Op::QUEST_ACCEPT)), ElementsAre(R"({"QuestId":100101})"));

  // 4. The answer: the quest runs; its title, the pop-up and the running state.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return currentIs(run); }));
  EXPECT_EQ(Quests()->GetActiveData()->CompleteStatus, static_cast<int32_t>(Type_QuestStep::Progress));
  EXPECT_EQ(Frames()->GetQuestStep(), Type_QuestStep::Progress);
  EXPECT_THAT(hud->log, ElementsAre("Command QuestBeginTitleShow 100101", "Command QuestPopUpUpdate",
                                    "Command QuestPopUpShow"));
  EXPECT_THAT(windows, Contains("Close GUIQuestEpicDialogWindow"));

  // 5. Carrying on walks to the battle entry: the stage entry of the quest's field, Hard.
  windows.clear();
  Frames()->OnStateExec();
  Step();
  m_engine->StepSeconds(0.7f, 0.05f);
  EXPECT_THAT(windows, Contains("Show GUIEntryCommonWindow"));
  ASSERT_NE(entry.npc, nullptr);
  EXPECT_EQ(entry.npc->ID, 60002);
  EXPECT_EQ(entry.difficulty, Type_DifficultyBattle::Hard);

  // 6. The objectives done: the hand-in's state keeps the same NPC; reaching it moves on.
  ASSERT_TRUE(game.Send(Code(Op::QUEST_UPDATE), 0,
                        R"({"QuestData":)" + QuestJson(quest, Type_QuestStep::StandbyComplete) + "}"));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return currentIs(handIn); }));
  EXPECT_EQ(Frames()->GetDialogNpc(), npc);
  EXPECT_TRUE(Quests()->IsActive(quest));
  EXPECT_TRUE(Frames()->SetDialog(npc));
  EXPECT_TRUE(currentIs(thanks));
  testsupport::EndMainThreadReads();
}

TEST_F(QuestLineTest, TheFirstActiveQuestIsCurrentAndTheQuestsBelowItAreCleared) {
  NDQuestList list;
  list.QuestActiveLists = {Data(12, Type_QuestStep::Progress), Data(40, Type_QuestStep::StandbyAccept)};
  ASSERT_TRUE(Quests()->Recv_Initialize(&list, 0));
  const std::tuple<int32_t, bool, bool> rows[] = {
      {11, true, false}, {12, false, true}, {39, false, false}, {40, false, false}, {41, false, false}};
  for (const auto& [id, cleared, active] : rows) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Quests()->IsCleard(id), cleared);
    EXPECT_EQ(Quests()->IsActive(id), active);
  }
  // An update of the current quest keeps it current, in its place.
  NDQuestUpdate update;
  update.QuestData = Data(12, Type_QuestStep::StandbyComplete);
  ASSERT_TRUE(Quests()->Recv_Update(&update, 0));
  EXPECT_TRUE(Quests()->IsActive(12));
  EXPECT_EQ(Quests()->GetActiveData()->CompleteStatus, 3);
  EXPECT_EQ(Frames()->CurQuestID(), 12);
  // An update of a quest not listed changes nothing.
  update.QuestData = Data(77, Type_QuestStep::Progress);
  EXPECT_FALSE(Quests()->Recv_Update(&update, 0));
  EXPECT_TRUE(m_console->Contains("Quest Update is Failed"));
  // A failed list keeps the old one; an empty one empties it.
  EXPECT_FALSE(Quests()->Recv_Initialize(nullptr, 0));
  EXPECT_TRUE(Quests()->IsActive(12));
  NDQuestList empty;
  ASSERT_TRUE(Quests()->Recv_Initialize(&empty, 0));
  EXPECT_FALSE(Quests()->IsCleard(1));
  EXPECT_EQ(Quests()->GetCurData(), nullptr);
  EXPECT_TRUE(m_console->Contains("Must have one Active Quest"));
  EXPECT_EQ(Frames()->CurQuestID(), 0);
}

TEST_F(QuestLineTest, AcceptIsSentOnlyForAnOfferedQuestAndEachAnswerHearsItsCallbacksOnce) {
  NDQuestList list;
  list.QuestActiveLists = {Data(12, Type_QuestStep::Progress), Data(40, Type_QuestStep::StandbyAccept)};
  ASSERT_TRUE(Quests()->Recv_Initialize(&list, 0));
  std::vector<std::string> heard;
  auto ok = [&](const char* tag) { return [&heard, tag](const std::any&) { heard.push_back(std::string(tag) + " ok"); }; };
  auto failed = [&](const char* tag) {
    return [&heard, tag](int32_t code) { heard.push_back(std::string(tag) + " failed " + std::to_string(code)); };
  };
  Quests()->Send_Remove(40, ok("remove"), failed("remove"));
  Quests()->Send_Accept(12, ok("accept12"), failed("accept12"));  // running: nothing sent, nothing stored
  NDQuestRemove removed;
  removed.QuestId = 40;
  EXPECT_TRUE(Quests()->Recv_Remove(&removed, 0));
  EXPECT_TRUE(Quests()->Recv_Remove(&removed, 0));  // the callbacks are gone
  // A reward answer with an error leaves its callbacks for the next send.
  Quests()->Send_Reward(12, 1, ok("reward"), failed("reward"));
  NDQuestReward reward;
  reward.QuestId = 12;
  EXPECT_FALSE(Quests()->Recv_Reward(&reward, 1451));
  EXPECT_TRUE(Quests()->Recv_Reward(&reward, 0));
  // A failed accept reaches its failure callback with the code.
  Quests()->Send_Accept(40, ok("accept40"), failed("accept40"));
  NDQuestAccept accepted;
  accepted.QuestId = 40;
  EXPECT_FALSE(Quests()->Recv_Accept(&accepted, 1300));
  EXPECT_THAT(heard, ElementsAre("remove ok", "reward ok", "accept40 failed 1300"));
}

}  // namespace
