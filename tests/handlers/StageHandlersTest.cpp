// The stage handlers through the client's dispatcher: the battle status
// between phases, the server's step of the phase graph, the entry lobby's
// replies (and the ready request's wait ended by either reply), the stage
// clear records, the arena, weekday-dungeon and raid information, and the
// stage results outside a combat field.

#include <gmock/gmock.h>

#include <any>
#include <string>
#include <vector>

#include "combat/GCombatWindows.h"
#include "combat/battle/GBattleStatusManager.h"
#include "handlers/HandlerTest.h"
#include "handlers/StageHandlers.h"
#include "masterdata/types/Type_Field.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/GTCPSender.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/records/StageMessages.h"
#include "player/GUserDataMgr.h"
#include "stage/GStageWindows.h"
#include "stage/entry/GArenaMgr.h"
#include "stage/entry/GDailyDungeonMgr.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "stage/phase/PhaseFSM.h"
#include "support/InstantModes.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

// The fixture lends itself to the client as the combat windows, so a window a handler opens or
// closes becomes a line in record, the list the base fixture's own windows write to as well. Tests
// compare that list to see which windows a message touched and in what order.
class StageHandlersTest : public HandlerTest, public GCombatWindows {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Lent before Connect, so window calls made once messages start to flow already reach the
    // overrides below.
    GCombatWindows::Borrow(*this);
    Connect();
  }
  void TearDown() override {
    // Tests below give these shared managers lambdas that capture a local counter by reference.
    // Dropping them here rather than at a test's end also covers a failed ASSERT, which leaves the
    // test body early and would otherwise keep a callback to a dead local.
    GArenaMgr::Get()->ClearRefreshUI();
    GDailyDungeonMgr::Get()->SetRefreshUI(nullptr);
    HandlerTest::TearDown();
  }

  void CloseWindow(std::string_view window) override { record.push_back("CloseWindow " + std::string(window)); }
  // The result window: its field type and whether a duel's record came with it.
  void ShowBattleResult(Type_Field field, const BattleResultRecord& result) override {
    // The "win" part is added only when the variant holds a duel's record, so a duel with Win 12
    // reads "ShowWindow GUIWindowBattleResultMain PVPField win 12" and another result ends after
    // its field type.
    std::string line = "ShowWindow GUIWindowBattleResultMain " + ToString(field);
    if (const NDPvpResult* duel = std::get_if<NDPvpResult>(&result)) line += " win " + std::to_string(duel->Win);
    record.push_back(line);
  }

  // The texts of the boxes shown (an OK box carries the box's own notice title).
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    // The history is read from its beginning each time and returned as a fresh copy; a test that
    // wants one message's boxes has to remember the earlier size.
    for (const auto& box : boxes->History()) out.push_back(box.message);
    return out;
  }

};

TEST_F(StageHandlersTest, APhaseStartsTheBattleItsEndMovesOnAndTheOtherPhaseMessagesChangeNothing) {
  // The rows run in order against one status: the next and camera rows expect Move because the end
  // before them left it there, and the last start shows that a battle can begin again after a
  // move.
  const std::pair<Op, eBattleStatus> rows[] = {
      {Op::PHASE_START, eBattleStatus::Battle},
      {Op::PHASE_END, eBattleStatus::Move},
      {Op::PHASE_NEXT, eBattleStatus::Move},
      {Op::PHASE_CAMERA, eBattleStatus::Move},
      {Op::PHASE_START, eBattleStatus::Battle},
  };
  for (const auto& [op, status] : rows) {
    SCOPED_TRACE(ToString(op));
    record.clear();
    // An empty body is enough, since these messages are handled without a record.
    EXPECT_TRUE(Dispatch(op, 0, ""));
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(GBattleStatusManager::Get()->GetCurrentStatus(), status);
  }
}

TEST_F(StageHandlersTest, TheServersStepMovesThePhaseGraphAndAnUnknownStateChangesNothing) {
  // A graph with two states is built by hand, and the messages name them by the ids it gave them,
  // so the test relies on no particular numbering.
  Phase::PhaseFSM* fsm = engine::GameObject::Create("Stage")->AddComponent<Phase::PhaseFSM>();
  Phase::State* first = fsm->CreateState();
  Phase::State* second = fsm->CreateState();
  Step();

  const auto step = [](int32_t id) { return R"({"Id": )" + std::to_string(id) + "}"; };
  EXPECT_TRUE(Dispatch(Op::PHASE_START_SEQUENCE, 0, step(second->stateID())));
  EXPECT_EQ(fsm->currentState(), second);
  // An id that no state carries still counts as handled and leaves the second state current. Only
  // the message without a record, next, returns false.
  EXPECT_TRUE(Dispatch(Op::PHASE_START_SEQUENCE, 0, step(987654)));
  EXPECT_EQ(fsm->currentState(), second);
  EXPECT_FALSE(Dispatch(Op::PHASE_START_SEQUENCE, 0, ""));
  EXPECT_EQ(fsm->currentState(), second);
  // The server may also step back to a state created earlier, so creation order does not limit
  // where a step leads.
  EXPECT_TRUE(Dispatch(Op::PHASE_START_SEQUENCE, 0, step(first->stateID())));
  EXPECT_EQ(fsm->currentState(), first);
}

TEST_F(StageHandlersTest, TheLobbysRepliesReachTheStageEntryWithTheirCodesAndTheCancelsEndOnAFailedCode) {
  // The lobby's party call, written in the record as the window it opens.
  struct Invites : GStageWindows {
    // A local struct cannot reach the fixture's members, hence the pointer. It must be set before
    // the struct is lent, because ShowStageInvite follows it unchecked.
    std::vector<std::string>* record = nullptr;
    void ShowStageInvite(const StageInviteArgs&) override { record->push_back("ShowWindow GUISocialPartyBattlePopUp"); }
  } invites;
  invites.record = &record;
  GStageWindows::Borrow(invites);
  struct Case {
    Op op;
    int32_t code;
    std::string body;
    bool handled;
  };
  const std::string update = R"({"Leader": 77, "LeaderName": "Aria", "FieldId": 2001, "Members": []})";
  // With code 0 a reply is handled even when its body is empty, except the entry update, which
  // needs its record. A non-zero code gives false for each operation listed.
  const Case cases[] = {
      {Op::STAGE_ENTRY_READY, 0, "", true},
      {Op::STAGE_ENTRY_READY, 1601, "", false},
      {Op::STAGE_ENTRY_UPDATE, 0, update, true},
      {Op::STAGE_ENTRY_UPDATE, 0, "", false},
      {Op::STAGE_ENTRY_UPDATE, 1601, "", false},
      {Op::STAGE_ENTRY_START, 0, "{}", true},
      {Op::STAGE_ENTRY_START, 1602, "", false},
      {Op::STAGE_ENTRY_CANCEL, 0, "", true},
      {Op::STAGE_ENTRY_CANCEL, 1603, "", false},
      {Op::STAGE_JOIN_REQUEST, 0, R"({"FieldId": 2001, "Name": "Aria", "Leader": 77})", true},
      {Op::STAGE_JOIN_REQUEST, 1604, "", false},
      {Op::STAGE_JOIN_ACCEPT, 0, "", true},
      {Op::STAGE_JOIN_ACCEPT, 1605, "", false},
      {Op::STAGE_JOIN_CANCEL, 0, "", true},
      {Op::STAGE_JOIN_CANCEL, 1606, "", false},
      {Op::STAGE_RAID_INFO, 0, R"({"ClearCount": 2, "Raids": []})", true},
      {Op::STAGE_RAID_INFO, 1607, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.op) + " " + std::to_string(c.code));
    EXPECT_EQ(Dispatch(c.op, c.code, c.body), c.handled);
  }
  // What the lobby and the raid record took: the invitation shown, the record kept.
  EXPECT_THAT(record, ::testing::Contains("ShowWindow GUISocialPartyBattlePopUp"));
  // The raid row with code 0 stored this record, and the refused row 1607 ran after it, so a count
  // of 2 also shows that a refusal leaves the stored record alone. The ASSERT guards the
  // dereference on the next line.
  ASSERT_NE(GEntryRaidMgr::Get()->GetInfo(), nullptr);
  EXPECT_EQ(GEntryRaidMgr::Get()->GetInfo()->ClearCount, 2);
}

TEST_F(StageHandlersTest, AReadyRequestWaitsUntilEitherTheReadyReplyOrAnEntryUpdateArrives) {
  GPacketWaitUiMgr* wait = GPacketWaitUiMgr::Get();
  // Each round sends a new request, because the reply of the round before has ended its wait.
  for (Op reply : {Op::STAGE_ENTRY_UPDATE, Op::STAGE_ENTRY_READY}) {
    SCOPED_TRACE(ToString(reply));
    GTCPSender::CommonEntryReady(NDStageEntryInfo{77, 2001, 0, {}});
    // Without this check the final EXPECT_FALSE would also pass if the request had never started a
    // wait.
    ASSERT_TRUE(wait->IsWaiting());
    EXPECT_EQ(wait->GetSendOpCode(), Op::STAGE_ENTRY_READY);
    ASSERT_TRUE(Deliver(Op::STAGE_ENTRY_START, 0, "{}"));  // another request's reply
    EXPECT_TRUE(wait->IsWaiting());
    // The update gets a body because it is refused without one; the ready reply needs none.
    ASSERT_TRUE(Deliver(reply, 0, reply == Op::STAGE_ENTRY_UPDATE ? R"({"Leader": 77})" : ""));
    EXPECT_FALSE(wait->IsWaiting());
  }
}

TEST_F(StageHandlersTest, StageLogsAreStoredInOrderAndAnUpdateWithoutABodyIsLogged) {
  GUserDataMgr* store = GUserDataMgr::Get();
  // The store is shared, so it is emptied first and the size below counts this message's entries
  // only.
  store->ClearStageClearInfo();
  ASSERT_TRUE(Dispatch(Op::STAGE_LOG_INFO, 0,
                       R"({"Logs": [{"Score": 1, "FieldId": 2001, "ClearCount": 1},)"
                       R"( {"Score": 2, "FieldId": 2002, "ClearCount": 4}, {"Score": 3, "FieldId": 2001, "ClearCount": 2}]})"));
  // Three entries name two fields, which gives a size of 2. It is an ASSERT because the lines
  // after it dereference the entries they look up.
  ASSERT_EQ(store->GetStageClearInfos().size(), 2u);
  EXPECT_EQ(store->GetStageClearInfo(2001)->Score, 3);  // the later entry for a field replaces the earlier
  EXPECT_EQ(store->GetStageClearInfo(2001)->ClearCount, 2);
  EXPECT_EQ(store->GetStageClearInfo(2002)->ClearCount, 4);
  EXPECT_FALSE(Dispatch(Op::STAGE_LOG_INFO, 0, ""));

  // The single update raises field 2002 from 4 clears to 5, and the refused one after it must
  // leave that 5 in place.
  ASSERT_TRUE(Dispatch(Op::SATGE_LOG_UPDATE, 0, R"({"Info": {"Score": 3, "FieldId": 2002, "ClearCount": 5}})"));
  EXPECT_EQ(store->GetStageClearInfo(2002)->ClearCount, 5);
  // Checked before the empty message is sent, so the same text found afterwards can only come from
  // that message.
  EXPECT_FALSE(Logged("NDStageClearUpdate packet is null"));
  EXPECT_FALSE(Dispatch(Op::SATGE_LOG_UPDATE, 0, ""));
  EXPECT_TRUE(Logged("NDStageClearUpdate packet is null"));
  EXPECT_EQ(store->GetStageClearInfo(2002)->ClearCount, 5);
}

TEST_F(StageHandlersTest, TheArenaStoresItsStateAndItsOpponentAndAnArenaErrorIsShownWhileTheOpponentIsStillStored) {
  int refreshed = 0;
  GArenaMgr* arena = GArenaMgr::Get();
  arena->SetRefreshUI([&] { ++refreshed; });
  ASSERT_TRUE(Dispatch(Op::STAGE_MODE_ARENA, 0, R"({"Win": 4, "League": 3})"));
  ASSERT_TRUE(arena->GetData());
  EXPECT_EQ(arena->GetMyLeague(), 3);
  EXPECT_EQ(refreshed, 1);

  // code, body: the boxes shown, the opponent stored
  struct Case {
    int32_t code;
    std::string body;
    std::vector<std::string> boxes;
    uint32_t opponent;
  };
  // Code 1550 shows a box and 1551 does not, while the opponent depends on the body alone. The
  // order matters: the second row must drop the 42 stored by the first, and the last row the 43
  // stored by the third. An opponent of 0 means none.
  const Case cases[] = {
      {0, R"({"Name": "Bren", "PlayerId": 42})", {}, 42},
      {1550, "", {"System Error. ErrorCode[1550]"}, 0},
      {1550, R"({"Name": "Cai", "PlayerId": 43})", {"System Error. ErrorCode[1550]"}, 43},
      {1551, "", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.body);
    // Earlier rows leave their boxes in the history, so only those past this index belong to the
    // current row.
    const size_t shown = boxes->History().size();
    const int refreshes = refreshed;
    arena->SetTargetName("stale");
    EXPECT_TRUE(Dispatch(Op::STAGE_MODE_ARENA_PREPARE, c.code, c.body));
    // Kept in a variable because both iterators below must come from the same vector, and Boxes()
    // returns a new one on each call.
    const std::vector<std::string> all = Boxes();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(shown), all.end()), c.boxes);
    EXPECT_EQ(arena->GetTarget().has_value(), c.opponent != 0);
    EXPECT_EQ(arena->GetTargetPlayerId(), c.opponent);
    // The screen is refreshed once for each reply, whether or not it failed.
    EXPECT_EQ(refreshed, refreshes + 1);
  }
}

TEST_F(StageHandlersTest, TheWeekdayDungeonTakesItsDayOrOnAFailedCodeClosesItsWindowAndKeepsTheOldDay) {
  int refreshed = 0;
  GDailyDungeonMgr* dungeon = GDailyDungeonMgr::Get();
  dungeon->SetRefreshUI([&] { ++refreshed; });
  ASSERT_TRUE(Dispatch(Op::STAGE_MODE_WEEKDAY, 0, R"({"Day": 3, "EnterCount": 1})"));
  EXPECT_EQ(dungeon->Day, 3);
  EXPECT_EQ(dungeon->EntranceCount, 1);
  EXPECT_EQ(refreshed, 1);
  EXPECT_THAT(record, IsEmpty());

  // The refused reply carries day 4 and count 2, yet the 3 and 1 from before stay and no refresh
  // follows. It still returns true, because showing the box and closing the window is how a failed
  // code is handled.
  EXPECT_TRUE(Dispatch(Op::STAGE_MODE_WEEKDAY, 1570, R"({"Day": 4, "EnterCount": 2})"));
  EXPECT_THAT(Boxes(), ElementsAre("System Error. ErrorCode[1570]"));
  EXPECT_THAT(record, ElementsAre("CloseWindow GUIWindowDailyDungeon"));
  EXPECT_EQ(dungeon->Day, 3);
  EXPECT_EQ(dungeon->EntranceCount, 1);
  EXPECT_EQ(refreshed, 1);

  record.clear();
  // Without a record the message is refused whatever its code, so 1570 adds no second box here and
  // closes no window.
  EXPECT_FALSE(Dispatch(Op::STAGE_MODE_WEEKDAY, 0, ""));
  EXPECT_FALSE(Dispatch(Op::STAGE_MODE_WEEKDAY, 1570, ""));
  EXPECT_THAT(record, IsEmpty());
  EXPECT_EQ(Boxes().size(), 1u);
}

// Outside a combat field the mode logs a result and drops it, with or without
// its body; the duel's result window opens whatever the mode.
TEST_F(StageHandlersTest, AResultInTheOpenFieldIsLoggedAndDroppedAndTheDuelsResultWindowOpensAnyway) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  // Clears whatever entering the mode may have recorded, so the list below holds only what the
  // results do.
  record.clear();
  for (Op op : {Op::STAGE_TRAIN_RESULT, Op::STAGE_RAID_RESULT, Op::STAGE_ARENA_RESULT, Op::STAGE_MODE_WEEKDAY_RESULT}) {
    for (const char* body : {R"({"Success": true, "Score": 3})", ""}) {
      SCOPED_TRACE(ToString(op) + " " + body);
      // The eight passes expect the same log text, so each searches only the lines added after
      // this count; otherwise the first pass would satisfy the rest.
      const size_t lines = m_console->lines().size();
      EXPECT_TRUE(Dispatch(op, 0, body));
      ASSERT_GT(m_console->lines().size(), lines);
      // A message may log several lines, and one of them naming the current mode is enough.
      bool dropped = false;
      for (size_t i = lines; i < m_console->lines().size(); ++i)
        dropped |= m_console->lines()[i].text.find("current mode is not combatfield. OpenField") != std::string::npos;
      EXPECT_TRUE(dropped);
    }
  }
  EXPECT_THAT(record, IsEmpty());

  EXPECT_TRUE(Dispatch(Op::STAGE_PVP_RESULT, 0, R"({"IsWin": true, "Win": 12})"));
  EXPECT_THAT(record, ElementsAre("ShowWindow GUIWindowBattleResultMain PVPField win 12"));
  record.clear();
  // Unlike the results above, the duel's needs its record: without one the handler returns false,
  // logs it and opens no window.
  EXPECT_FALSE(Dispatch(Op::STAGE_PVP_RESULT, 0, ""));
  EXPECT_THAT(record, IsEmpty());
  EXPECT_TRUE(Logged("NDPvpResult packet is null"));
}

}  // namespace
