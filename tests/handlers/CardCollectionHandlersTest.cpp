// The card collection and deck handlers through the client's dispatcher
// against the stand-in game server: the card-deck list, each request's failed
// answer reaching its failure callback with the code and freeing its slot,
// the protection and the deck clearing that succeed, and the cards the server
// pushes.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GSingletoneMgr.h"
#include "handlers/CardCollectionHandlers.h"
#include "handlers/HandlerTest.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/records/CardMessages.h"

namespace {

using ::testing::ElementsAre;
using handlertest::HandlerTest;
using handlertest::Op;
using OpCode = OperationCode;

// The shared card fixture's table ids: Fireball at levels 1 and 3, a level-9
// Frost Arrow.
constexpr uint32_t kFireball1 = 1001001;
constexpr uint32_t kFireball3 = 1001003;
constexpr uint32_t kFrostArrow = 1002009;

class CardCollectionHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Connect();
  }
  std::string ExtraSql() const override { return testsupport::ReadFixture("masterdata/content_cards.sql"); }

  static GCardDeckMgr& Mgr() { return *GCardDeckMgr::Get(); }
  static std::string Guid(uint32_t index, uint32_t entry) {
    return std::to_string(static_cast<int64_t>(CardGuid(index, entry)));
  }
  // Cards 1 to 3 (Fireball 1, Fireball 3, Frost Arrow) in 30 slots; deck D1
  // holds cards 1 and 2, D2 (the default) card 3.
  bool LoadThreeCards() {
    return Dispatch(OpCode::CARD_DECK_LIST, 0,
                    R"({"Decks": [{"Id": "D1", "Cards": [1, 2], "Index": 0}, {"Id": "D2", "Cards": [3], "Index": 1}],)"
                    R"( "Cards": [)" + Guid(1, kFireball1) + ", " + Guid(2, kFireball3) + ", " + Guid(3, kFrostArrow) +
                        R"(], "DefaultDeck": "D2", "InvenCount": 30})");
  }
  // The requests of that op code the server has read.
  size_t Received(OpCode op) const {
    size_t n = 0;
    for (const auto& f : game.Messages()) n += f.opCode == Op(op);
    return n;
  }

  // What the callbacks of the requests were given: "ok" or "fail <code>".
  std::vector<std::string> outcomes;
  GCardDeckMgr::SuccessCallback Ok() {
    return [this](const std::any&) { outcomes.push_back("ok"); };
  }
  GCardDeckMgr::FailCallback Fail() {
    return [this](int32_t code) { outcomes.push_back("fail " + std::to_string(code)); };
  }
};

TEST_F(CardCollectionHandlersTest, TheDeckListReplacesTheCollectionAndTheDecksAndSetsTheDefaultDeck) {
  ASSERT_TRUE(LoadThreeCards());
  EXPECT_EQ(Mgr().Card_GetCardCount(), 3);
  EXPECT_EQ(Mgr().Card_GetMaxInvenCount(), 30);
  EXPECT_EQ(Mgr().Deck_GetCount(), 2);
  EXPECT_EQ(Mgr().Deck_GetDefaultID(), "D2");

  // The next list stands alone: the cards and decks of the first are gone.
  ASSERT_TRUE(Dispatch(OpCode::CARD_DECK_LIST, 0,
                       R"({"Decks": [{"Id": "D9", "Cards": [7], "Index": 0}], "Cards": [)" + Guid(7, kFrostArrow) +
                           R"(], "DefaultDeck": "D9", "InvenCount": 40})"));
  EXPECT_EQ(Mgr().Card_GetOrig(), std::vector<uint32_t>{7});
  EXPECT_EQ(Mgr().Card_GetMaxInvenCount(), 40);
  EXPECT_EQ(Mgr().Deck_GetCount(), 1);
  EXPECT_EQ(Mgr().Deck_GetDefaultID(), "D9");

  // A list without its body changes nothing.
  EXPECT_FALSE(Dispatch(OpCode::CARD_DECK_LIST, 0, ""));
  EXPECT_EQ(Mgr().Card_GetOrig(), std::vector<uint32_t>{7});
}

// A failed answer, protection and the deck clearing included, runs the
// request's failure callback with the server's code and frees its slot: the
// same request can be sent again at once.
TEST_F(CardCollectionHandlersTest, AFailedAnswerRunsTheFailureCallbackWithItsCodeAndFreesTheRequestsSlot) {
  struct Row {
    OpCode op;
    std::function<void()> send;
  };
  const std::vector<Row> rows = {
      {OpCode::CARD_PROTECT, [this] { Mgr().Card_SendProtect(1, Ok(), Fail()); }},
      {OpCode::CARD_DECK_CLEAR_CARD, [this] { Mgr().Deck_SendClearCard(1, Ok(), Fail()); }},
      {OpCode::CARD_SELL, [this] { Mgr().Card_SendSell({2}, Ok(), Fail()); }},
      {OpCode::CARD_EXTRACT_HOLY, [this] { Mgr().Card_SendExtractHoly(2, Ok(), Fail()); }},
      {OpCode::CARD_EXTRACT_DARK, [this] { Mgr().Card_SendExtractDark({2, 3}, Ok(), Fail()); }},
      {OpCode::CARD_UPGRADE, [this] { Mgr().Card_SendUpgrade({1, 0, false}, Ok(), Fail()); }},
      {OpCode::CARD_AWAKEN, [this] { Mgr().Card_SendAwake(3, Ok(), Fail()); }},
      {OpCode::CARD_SYNTHESIS, [this] { Mgr().Card_SendSynthesis({1, 2}, Ok(), Fail()); }},
      {OpCode::CARD_INVEN_EXTENSION, [this] { Mgr().Card_SendAddSlot(Ok(), Fail()); }},
      {OpCode::CARD_GENERATE, [this] { Mgr().Card_Generate(kFireball1, Ok(), Fail()); }},
      {OpCode::CARD_DECK_UPDATE,
       [this] { Mgr().Deck_SendUpdate(*Mgr().Deck_Find("D1"), Ok(), Fail(), false); }},
      {OpCode::CARD_DECK_CHANGE_DEFAULT, [this] { Mgr().Deck_SendSetDefault("D1", Ok(), Fail()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ToString(row.op));
    GSingletoneMgr::Get()->Remove(GCardDeckMgr::Get());
    ASSERT_TRUE(LoadThreeCards());
    game.Script(Op(row.op), {{Op(row.op), 1234, ""}});
    outcomes.clear();
    const size_t before = Received(row.op);
    row.send();
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    EXPECT_THAT(outcomes, ElementsAre("fail 1234"));
    EXPECT_FALSE(handled.back().result);
    EXPECT_EQ(Mgr().Card_GetCardCount(), 3);

    row.send();
    EXPECT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(Received(row.op), before + 2);
    EXPECT_FALSE(Logged("Already have Some Card")) << "the failed request still held its slot";
  }
}

TEST_F(CardCollectionHandlersTest, AProtectionAndADeckClearingThatSucceedChangeTheCollection) {
  ASSERT_TRUE(LoadThreeCards());
  game.Script(Op(OpCode::CARD_PROTECT), {{Op(OpCode::CARD_PROTECT), 0, ""}});
  Mgr().Card_SendProtect(2, Ok(), Fail());
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
  EXPECT_TRUE(handled.back().result);
  EXPECT_TRUE(Mgr().Card_Find(2)->HasFlag(ItemSlotFlag::Protected));

  game.Script(Op(OpCode::CARD_DECK_CLEAR_CARD), {{Op(OpCode::CARD_DECK_CLEAR_CARD), 0, ""}});
  Mgr().Deck_SendClearCard(2, Ok(), Fail());
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
  EXPECT_TRUE(handled.back().result);
  EXPECT_THAT(outcomes, ElementsAre("ok", "ok"));
  EXPECT_EQ(Mgr().Deck_Find("D1")->Cards, std::vector<uint32_t>{1});
  EXPECT_TRUE(Mgr().Card_Find(2) != nullptr);  // out of the decks, still owned
}

TEST_F(CardCollectionHandlersTest, PushedCardsJoinOrLeaveTheCollectionOnlyWithAGoodCodeAndABody) {
  ASSERT_TRUE(LoadThreeCards());
  const std::string added = R"({"Cards": [)" + Guid(8, kFireball3) + "]}";
  const std::string destroyed = R"({"Cards": [1, 8]})";
  // op, code, body, handled, the cards owned afterwards
  struct Case {
    OpCode op;
    int32_t code;
    std::string body;
    bool result;
    std::vector<uint32_t> cards;
  };
  const Case cases[] = {
      {OpCode::CARD_ADD, 500, added, false, {1, 2, 3}},
      {OpCode::CARD_ADD, 0, "", false, {1, 2, 3}},
      {OpCode::CARD_ADD, 0, added, true, {1, 2, 3, 8}},
      {OpCode::CARD_DESTROY, 500, destroyed, false, {1, 2, 3, 8}},
      {OpCode::CARD_DESTROY, 0, "", false, {1, 2, 3, 8}},
      {OpCode::CARD_DESTROY, 0, destroyed, true, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.op) + " " + std::to_string(c.code) + " " + c.body);
    EXPECT_EQ(Dispatch(c.op, c.code, c.body), c.result);
    EXPECT_EQ(Mgr().Card_GetOrig(), c.cards);
  }
}

}  // namespace
