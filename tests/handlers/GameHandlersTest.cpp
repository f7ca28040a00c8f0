// The game handlers through the dispatcher: the start tells the card manager
// and sets the battle status even before a card window exists; the starting
// cards are stored; the server's target is marked or, for an id that names
// nothing, cleared; a result outside a combat field is logged and dropped; the
// replies that are only consumed change nothing whatever their code.

#include <gmock/gmock.h>

#include "ui/cards/hand/GUICardMgr.h"
#include "combat/battle/GBattleStatusManager.h"
#include "combat/battle/GTargetManager.h"
#include "handlers/HandlerTest.h"
#include "player/GUserDataMgr.h"
#include "startup/GMainModeMgr.h"
#include "support/WorldFixture.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Op = OperationCode;
using handlertest::HandlerTest;
using handlertest::kGoblin;
using handlertest::kMissingUnit;

class GameHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    testsupport::SetUpWorldContent();
    GUserDataMgr::Get()->SetPlayerId(77);
    Connect();
    ASSERT_TRUE(Deliver(Op::CREATE_OBJECT, 0, handlertest::CreateObjects({{kGoblin, R"("Hp": 100, "HpMax": 100)"}})));
    record.clear();
  }
};

TEST_F(GameHandlersTest, TheStartSetsThePlayerWaitWithoutACardWindow) {
  ASSERT_EQ(GUICardMgr::Get()->GetHost(), nullptr);
  GBattleStatusManager* status = GBattleStatusManager::Get();
  EXPECT_EQ(status->GetCurrentStatus(), eBattleStatus::None);
  EXPECT_TRUE(Dispatch(Op::GAME_START, 0, ""));
  EXPECT_EQ(status->GetCurrentStatus(), eBattleStatus::PlayerWait);
  // The return code is not read.
  status->SetStatus(eBattleStatus::Battle);
  EXPECT_TRUE(Dispatch(Op::GAME_START, 5, ""));
  EXPECT_EQ(status->GetCurrentStatus(), eBattleStatus::PlayerWait);
}

TEST_F(GameHandlersTest, TheStartingCardsAreStoredAndAMissingListIsDropped) {
  EXPECT_TRUE(Dispatch(Op::GAME_CARD_LIST, 0, R"({"CardCount": 20, "Cards": [3001, 3002, 3003], "NextCardId": 3004})"));
  GUICardMgr& cards = *GUICardMgr::Get();
  EXPECT_EQ(cards.MaxCardCount, 20);
  EXPECT_THAT(cards.StartPulloutCards, ElementsAre(3001u, 3002u, 3003u));
  EXPECT_EQ(cards.NextCardID, 3004u);
  EXPECT_FALSE(Dispatch(Op::GAME_CARD_LIST, 0, ""));
  EXPECT_FALSE(Dispatch(Op::GAME_CARD_LIST, 0, "null"));
  EXPECT_EQ(cards.MaxCardCount, 20);
}

TEST_F(GameHandlersTest, TheServersTargetIsMarkedAndAnIdOfNothingClearsIt) {
  GTargetManager* targets = GTargetManager::Get();
  ASSERT_TRUE(Dispatch(Op::GAME_SELECT_TARGET, 0, "{\"ObjectId\": " + std::to_string(kGoblin) + "}"));
  ASSERT_NE(targets->GetCurrentTarget(), nullptr);
  EXPECT_EQ(targets->GetCurrentTarget()->GetObjectID(), kGoblin);

  EXPECT_TRUE(Dispatch(Op::GAME_SELECT_TARGET, 0, "{\"ObjectId\": " + std::to_string(kMissingUnit) + "}"));
  EXPECT_EQ(targets->GetCurrentTarget(), nullptr);
  EXPECT_TRUE(Logged("서버에서 존재하지않는 타겟ID를 전송했습니다."));

  ASSERT_TRUE(Dispatch(Op::GAME_SELECT_TARGET, 0, "{\"ObjectId\": " + std::to_string(kGoblin) + "}"));
  EXPECT_FALSE(Dispatch(Op::GAME_SELECT_TARGET, 0, ""));
  EXPECT_NE(targets->GetCurrentTarget(), nullptr);
}

TEST_F(GameHandlersTest, AResultInTheOpenFieldIsLoggedAndDropped) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  record.clear();
  // With a record and without one: both go to the mode, which drops them here.
  for (const char* body : {R"({"Gold": 120, "Exp": 30})", ""}) {
    SCOPED_TRACE(body);
    EXPECT_TRUE(Dispatch(Op::GAME_RESULT, 0, body));
  }
  size_t dropped = 0;
  for (const auto& line : m_console->lines())
    dropped += line.text.find("current mode is not combatfield. OpenField") != std::string::npos;
  EXPECT_EQ(dropped, 2u);
  EXPECT_THAT(record, IsEmpty());
  EXPECT_TRUE(GMainModeMgr::Get()->IsEqualMode(eModeType::OpenField));
}

TEST_F(GameHandlersTest, TheConsumedRepliesChangeNothingWhateverTheirCode) {
  for (Op op : {Op::GAME_FAIL, Op::GAME_GIVEUP, Op::GAME_DECK_SHOW, Op::GAME_DECK_CHOICE}) {
    for (int32_t code : {0, 1, 2048}) {
      SCOPED_TRACE(ToString(op) + " " + std::to_string(code));
      EXPECT_TRUE(Dispatch(op, code, R"({"Decks": []})"));
    }
  }
  EXPECT_THAT(record, IsEmpty());
  EXPECT_EQ(GBattleStatusManager::Get()->GetCurrentStatus(), eBattleStatus::None);
  EXPECT_THAT(Sent(), IsEmpty());
}

}  // namespace
