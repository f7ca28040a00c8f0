// The manager's pending requests: which senders go, warn or are refused while
// another request waits for its answer or is held for its result window; deck
// answers complete their own requests in order; the default and selected
// decks; the automatic deck build; and the requests on a real connection.

#include <functional>

#include "cards/collection/CardsTest.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"

namespace cardstest {
namespace {

using Op = OperationCode;

class GCardDeckMgrRequestsTest : public CardsTest {
 protected:
  static GCardDeckCollection& Decks() { return Mgr().DeckCollector(); }
  // The default deck's cards.
  static std::vector<uint32_t> DefaultCards() {
    return Mgr().Deck_GetDefault() ? Mgr().Deck_GetDefault()->Cards : std::vector<uint32_t>{};
  }
  // Two decks: D1 (the default, cards 1 and 2) and D2 (card 2).
  static bool LoadTwoDecks() {
    return Load({{1, 2001001}, {2, 2002001}, {3, 2003009}, {4, 2006001}},
                {GCardDeck{"D1", {1, 2}, 0}, GCardDeck{"D2", {2}, 1}}, "D1");
  }
};

struct Sender {
  const char* name;
  Op op;
  std::function<void(Outcomes&)> send;
};

TEST_F(GCardDeckMgrRequestsTest, CardSendersGoWhenIdleAndOnlyAProtectTakesOverAHeldRequest) {
  const std::vector<Sender> senders = {
      {"protect", Op::CARD_PROTECT, [](Outcomes& o) { Mgr().Card_SendProtect(1, o.Ok("new"), o.Fail("new")); }},
      {"holy", Op::CARD_EXTRACT_HOLY, [](Outcomes& o) { Mgr().Card_SendExtractHoly(1, o.Ok("new"), o.Fail("new")); }},
      {"dark", Op::CARD_EXTRACT_DARK, [](Outcomes& o) { Mgr().Card_SendExtractDark({1}, o.Ok("new"), o.Fail("new")); }},
      {"sell", Op::CARD_SELL, [](Outcomes& o) { Mgr().Card_SendSell({1}, o.Ok("new"), o.Fail("new")); }},
      {"enchant", Op::CARD_UPGRADE, [](Outcomes& o) { Mgr().Card_SendUpgrade({1, 0, false}, o.Ok("new"), o.Fail("new")); }},
      {"slots", Op::CARD_INVEN_EXTENSION, [](Outcomes& o) { Mgr().Card_SendAddSlot(o.Ok("new"), o.Fail("new")); }},
      {"making", Op::CARD_GENERATE, [](Outcomes& o) { Mgr().Card_Generate(2001001, o.Ok("new"), o.Fail("new")); }},
      {"synthesis", Op::CARD_SYNTHESIS, [](Outcomes& o) { Mgr().Card_SendSynthesis({1, 2}, o.Ok("new"), o.Fail("new")); }},
      {"awakening", Op::CARD_AWAKEN, [](Outcomes& o) { Mgr().Card_SendAwake(1, o.Ok("new"), o.Fail("new")); }},
  };
  enum class State { Idle, Awaiting, Held };
  for (State state : {State::Idle, State::Awaiting, State::Held}) {
    for (const Sender& sender : senders) {
      SCOPED_TRACE(std::string(sender.name) + " in state " + std::to_string(static_cast<int>(state)));
      FreshManager();
      ASSERT_TRUE(Load({{1, 2001001}, {2, 2001009}, {3, 2002001}}));
      Outcomes first, second;
      if (state == State::Awaiting) Mgr().Card_SendSell({3}, first.Ok("sale"), first.Fail("sale"));
      if (state == State::Held) {
        Mgr().Card_SendExtractHoly(3, first.Ok("holy"), first.Fail("holy"));
        ASSERT_TRUE(Mgr().Card_RecvExtractHoly(0));
      }
      Sent();
      const size_t mark = Mark();
      sender.send(second);

      const bool takesOver = state == State::Held && sender.op == Op::CARD_PROTECT;
      const bool sent = state == State::Idle || takesOver;
      EXPECT_EQ(Sent().size(), sent ? 1u : 0u);
      const char* pending = state == State::Awaiting ? "[CARD_SELL]" : "[CARD_EXTRACT_HOLY]";
      EXPECT_EQ(WarnedSince(mark, std::string("Already have Some CardPacket. ") + pending), state != State::Idle);
      const Op expected = sent ? sender.op : state == State::Awaiting ? Op::CARD_SELL : Op::CARD_EXTRACT_HOLY;
      EXPECT_EQ(Mgr().CardCollector().m_OpCode, expected);

      // The request that was pending keeps its callbacks; the refused one has none.
      if (state == State::Awaiting) {
        EXPECT_TRUE(Mgr().Card_RecvSell(0));
        EXPECT_EQ(first.log, std::vector<std::string>{"sale ok"});
        EXPECT_TRUE(second.log.empty());
      }
      if (takesOver) {
        EXPECT_TRUE(Mgr().Card_RecvProtected(0));
        EXPECT_EQ(second.log, std::vector<std::string>{"new ok"});
        EXPECT_EQ(Mgr().CardCollector().m_OpCode, Op::None);
      } else if (state == State::Held) {
        EXPECT_TRUE(Mgr().CardCollector().IsHeld());
        EXPECT_TRUE(second.log.empty());
      }
      if (state == State::Held) {
        EXPECT_EQ(first.log, std::vector<std::string>{"holy ok"});
      }
    }
  }
}

TEST_F(GCardDeckMgrRequestsTest, DeckUpdatesAndDefaultChangesWarnButGoWhileADeckClearIsRefused) {
  const std::vector<Sender> senders = {
      {"update", Op::CARD_DECK_UPDATE,
       [](Outcomes& o) { Mgr().Deck_SendUpdate(GCardDeckData({1}, "D1"), o.Ok("new"), o.Fail("new"), false); }},
      {"default", Op::CARD_DECK_CHANGE_DEFAULT,
       [](Outcomes& o) { Mgr().Deck_SendSetDefault("D2", o.Ok("new"), o.Fail("new")); }},
      {"clear", Op::CARD_DECK_CLEAR_CARD, [](Outcomes& o) { Mgr().Deck_SendClearCard(2, o.Ok("new"), o.Fail("new")); }},
  };
  for (bool awaiting : {false, true}) {
    for (const Sender& sender : senders) {
      SCOPED_TRACE(std::string(sender.name) + (awaiting ? " while an update waits" : " when idle"));
      FreshManager();
      ASSERT_TRUE(LoadTwoDecks());
      Outcomes first, second;
      if (awaiting) Mgr().Deck_SendUpdate(GCardDeckData({1, 2, 3}, "D1"), first.Ok("first"), first.Fail("first"), false);
      Sent();
      const size_t mark = Mark();
      sender.send(second);
      const bool sent = !awaiting || sender.op != Op::CARD_DECK_CLEAR_CARD;
      EXPECT_EQ(Sent().size(), sent ? 1u : 0u);
      EXPECT_EQ(WarnedSince(mark, "Already have Some CardDeckPacket. [CARD_DECK_UPDATE]"), awaiting);
      EXPECT_EQ(Decks().m_OpCode, sent ? sender.op : Op::CARD_DECK_UPDATE);
      if (awaiting) {  // the first update keeps its callbacks
        EXPECT_TRUE(Mgr().Deck_RecvUpdate(0));
        EXPECT_EQ(first.log, std::vector<std::string>{"first ok"});
        EXPECT_EQ(DefaultCards(), (std::vector<uint32_t>{1, 2, 3}));
        EXPECT_EQ(second.log.size(), 0u);
      }
      EXPECT_EQ(Decks().m_OpCode, sent ? sender.op : Op::None);
    }
  }
}

TEST_F(GCardDeckMgrRequestsTest, EachDeckAnswerCompletesTheOldestRequestOfItsOwnKind) {
  ASSERT_TRUE(LoadTwoDecks());
  Outcomes o;
  Mgr().Card_SetLastSelected(2);
  GCardDeckData edited(*Mgr().Deck_GetDefault());
  ASSERT_TRUE(edited.AddCard(3));
  Mgr().Deck_SendUpdate(edited, o.Ok("u1"), o.Fail("u1"), false);
  ASSERT_TRUE(edited.RemoveCard(3));
  ASSERT_TRUE(edited.AddCard(4));
  Mgr().Deck_SendUpdate(edited, o.Ok("u2"), o.Fail("u2"), false);
  Mgr().Deck_SendSetDefault("D2", o.Ok("d"), o.Fail("d"));
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(CARD_DECK_UPDATE {"Id":"D1","Cards":[1,2,3],"Index":0})",
                                              R"(CARD_DECK_UPDATE {"Id":"D1","Cards":[1,2,4],"Index":0})",
                                              R"(CARD_DECK_CHANGE_DEFAULT {"Id":"D2"})"}));
  EXPECT_EQ(DefaultCards(), (std::vector<uint32_t>{1, 2}));  // only the answers change the deck

  // The first update's answer applies its own cards and runs its own callback.
  EXPECT_TRUE(Mgr().Deck_RecvUpdate(0));
  EXPECT_EQ(o.log, std::vector<std::string>{"u1 ok"});
  EXPECT_EQ(DefaultCards(), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(Mgr().Card_GetLastSelected(), 0u);
  EXPECT_EQ(Mgr().Deck_GetDefaultScore(), 10 + 10 + 50);
  // The change of default answers before the second update.
  const NDChangeDefaultDeck d2{"D2"};
  EXPECT_TRUE(Mgr().Deck_RecvChangeDefault(&d2, 0));
  EXPECT_EQ(Mgr().Deck_GetDefaultID(), "D2");
  EXPECT_EQ(std::any_cast<NDChangeDefaultDeck>(o.answers.back()).Id, "D2");
  EXPECT_EQ(Decks().m_OpCode, Op::CARD_DECK_CHANGE_DEFAULT);  // the second update still waits
  // The second update, refused: its own failure, nothing applied.
  EXPECT_FALSE(Mgr().Deck_RecvUpdate(9));
  EXPECT_EQ(o.log, (std::vector<std::string>{"u1 ok", "d ok", "u2 fail 9"}));
  EXPECT_EQ(Mgr().Deck_Find("D1")->Cards, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(Decks().m_OpCode, Op::None);
  EXPECT_TRUE(Decks().GetRequests().empty());

  // An answer nothing waits for applies nothing.
  const size_t mark = Mark();
  EXPECT_FALSE(Mgr().Deck_RecvUpdate(0));
  EXPECT_TRUE(WarnedSince(mark, "[CARD_DECK_UPDATE]"));
  EXPECT_EQ(o.log.size(), 3u);
}

TEST_F(GCardDeckMgrRequestsTest, DefaultChangesClearsAndInPlaceUpdatesApplyTheirAnswers) {
  ASSERT_TRUE(LoadTwoDecks());
  Outcomes o;
  // A clear takes the card out of every deck.
  EXPECT_TRUE(Mgr().Deck_SendClearCard(2, o.Ok("clear"), o.Fail("clear")));
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(CARD_DECK_CLEAR_CARD {"Id":2})"});
  EXPECT_TRUE(Mgr().Deck_RecvClearCardInDeck(0));
  EXPECT_EQ(Mgr().Deck_Find("D1")->Cards, std::vector<uint32_t>{1});
  EXPECT_TRUE(Mgr().Deck_Find("D2")->Cards.empty());
  EXPECT_TRUE(Mgr().Deck_SendClearCard(1, o.Ok("clear"), o.Fail("clear")));
  EXPECT_FALSE(Mgr().Deck_RecvClearCardInDeck(4));
  EXPECT_EQ(Mgr().Deck_Find("D1")->Cards, std::vector<uint32_t>{1});

  // A change of default without a record fails; one to a deck no one has
  // leaves no default deck.
  Mgr().Deck_SendSetDefault("D2", o.Ok("default"), o.Fail("default"));
  EXPECT_FALSE(Mgr().Deck_RecvChangeDefault(nullptr, 3));
  EXPECT_EQ(Mgr().Deck_GetDefaultID(), "D1");
  Mgr().Deck_SendSetDefault("D9", o.Ok("default"), o.Fail("default"));
  const NDChangeDefaultDeck unknown{"D9"};
  EXPECT_TRUE(Mgr().Deck_RecvChangeDefault(&unknown, 0));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Can't Find DeckID : [D9]"));
  EXPECT_EQ(Mgr().Deck_GetDefault(), nullptr);
  EXPECT_EQ(Mgr().Deck_GetDefaultIndex(), -1);
  EXPECT_EQ(Mgr().Deck_GetDefaultScore(), 0);
  EXPECT_EQ(Mgr().Deck_GetDefaultID(), "");
  EXPECT_EQ(o.log, (std::vector<std::string>{"clear ok", "clear fail 4", "default fail 3", "default ok"}));

  // The card-pack result window changes the deck itself and sends it in place:
  // the answer applies nothing more and keeps the last selected card.
  Mgr().Deck_SetDefault(Mgr().Deck_GetDecks()[1]);
  GCardDeckData* d2 = Mgr().Deck_GetDefault();
  ASSERT_TRUE(d2->AddCard(3));
  Mgr().Card_SetLastSelected(3);
  Mgr().Deck_SendUpdate(*d2, nullptr, nullptr, true);
  ASSERT_TRUE(d2->AddCard(4));  // a change after sending stays too
  EXPECT_TRUE(Mgr().Deck_RecvUpdate(0));
  EXPECT_EQ(DefaultCards(), (std::vector<uint32_t>{3, 4}));
  EXPECT_EQ(Mgr().Card_GetLastSelected(), 3u);
}

TEST_F(GCardDeckMgrRequestsTest, WithoutADefaultDeckTheBuildSendsNothingAndAnUpdateAppliesNothing) {
  ASSERT_TRUE(Load({{1, 2001001}}, {GCardDeck{"D1", {1}, 0}}, "nope"));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Default Deck is Null. Check Server Data"));
  Outcomes o;
  size_t mark = Mark();
  Mgr().Card_SendAutoBuild(o.Ok("build"), o.Fail("build"));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(WarnedSince(mark, "Default deck is null"));
  EXPECT_FALSE(Mgr().Deck_GetDefaultMDBList().has_value());
  EXPECT_EQ(Mgr().Deck_GetDefaultCountByType(1), 0);

  // An update sent for a deck meanwhile: its answer warns, applies nothing
  // and still releases the request.
  Mgr().Deck_SendUpdate(GCardDeckData({1}, "D1"), o.Ok("update"), o.Fail("update"), false);
  mark = Mark();
  EXPECT_FALSE(Mgr().Deck_RecvUpdate(0));
  EXPECT_TRUE(WarnedSince(mark, "Default deck is null"));
  EXPECT_EQ(o.log, std::vector<std::string>{"update ok"});
  EXPECT_EQ(Decks().m_OpCode, Op::None);
}

TEST_F(GCardDeckMgrRequestsTest, TheAutomaticBuildTakesOwnJobCardsByScoreUsageAndIdUpToTheRules) {
  // Collection order matters for full ties (cards 20 and 11 are the same card).
  ASSERT_TRUE(Load({{5, 2002001},
                    {20, 2006001},
                    {1, 2001009},
                    {7, 2004001},  // no job: never taken
                    {11, 2006001},
                    {2, 2001009},
                    {8, 2005001},  // a Magician's card, the best score: not taken
                    {3, 2001009},
                    {4, 2001009},  // a fourth Slash: its group is full
                    {9, 2006002},
                    {6, 2001001}},
                   {GCardDeck{"D1", {5, 7}, 0}}, "D1"));
  Outcomes o;
  Mgr().Card_SendAutoBuild(o.Ok("build"), o.Fail("build"));
  // By score (90 first), then attack before defence, then the higher table id;
  // six cards at level 7, so the defence card does not fit.
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(CARD_DECK_UPDATE {"Id":"D1","Cards":[1,2,3,9,20,11],"Index":0})"});
  EXPECT_TRUE(Mgr().Deck_RecvUpdate(0));
  EXPECT_EQ(DefaultCards(), (std::vector<uint32_t>{1, 2, 3, 9, 20, 11}));
  EXPECT_EQ(Mgr().Deck_GetDefaultScore(), 3 * 90 + 3 * 10);
  EXPECT_EQ(o.log, std::vector<std::string>{"build ok"});

  // A player with fewer own-job cards than the limit gets all of them.
  ASSERT_TRUE(Load({{1, 2002001}, {2, 2004001}, {3, 2001001}}, {GCardDeck{"D1", {}, 0}}, "D1"));
  Mgr().Card_SendAutoBuild(nullptr, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(CARD_DECK_UPDATE {"Id":"D1","Cards":[3,1],"Index":0})"});
}

// Each card of the default deck counts for its usage; a card the collection
// lacks counts for none.
TEST_F(GCardDeckMgrRequestsTest, TheDefaultDecksUsageCountsCountEveryCardOfTheUsage) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2001009}, {3, 2006001}, {4, 2002001}, {5, 2003009}, {6, 2006002}},
                   {GCardDeck{"D1", {1, 2, 3, 4, 5, 77}, 0}, GCardDeck{"D2", {6}, 1}}, "D1"));
  const std::pair<int32_t, int32_t> counts[] = {{0, 0}, {1, 3}, {2, 1}, {3, 1}, {4, 0}};
  for (const auto& [usage, count] : counts) EXPECT_EQ(Mgr().Deck_GetDefaultCountByType(usage), count) << usage;
}

TEST_F(GCardDeckMgrRequestsTest, TheDefaultDeckAnswersTheAvatarTheShopAndTheSelectedDeck) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2002001}, {3, 2003009}}, {GCardDeck{"B", {3, 9, 1}, 1}, GCardDeck{"A", {2}, 0}},
                   "B", 5));
  EXPECT_EQ(Mgr().Deck_GetbyIndex(0)->ID, "A");  // in Index order
  EXPECT_EQ(Mgr().Deck_GetDefaultIndex(), 1);
  EXPECT_EQ(*Mgr().Deck_GetDefaultMDBList(), (std::vector<int32_t>{2003009, 2001001}));
  EXPECT_EQ(Mgr().Deck_GetDefaultCountByType(3), 1);
  EXPECT_EQ(Mgr().Deck_GetbyIndex(2), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Out of Range"));
  EXPECT_TRUE(Mgr().Deck_IsCardInDeck(2));
  EXPECT_FALSE(Mgr().Deck_IsCardInDeck(9));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Id is not correct : 9"));
  EXPECT_TRUE(Mgr().Card_IsSpaceEnough(2));
  EXPECT_FALSE(Mgr().Card_IsSpaceEnough(3));
  EXPECT_EQ(Mgr().Deck_GetMaxCount(), 6);

  // The deck chosen for a battle, and cleared without a warning.
  const size_t mark = Mark();
  Mgr().Deck_SetSelected("A");
  EXPECT_EQ(Mgr().Deck_GetSelectedData()->ID, "A");
  Mgr().Deck_ClearSelected();
  EXPECT_EQ(Mgr().Deck_GetSelected(), "");
  EXPECT_FALSE(WarnedSince(mark, "Selected Deck Name is Empty"));
  Mgr().Deck_SetSelected("");
  EXPECT_TRUE(WarnedSince(mark, "CardDeckCollection's Selected Deck Name is Empty"));
}

TEST_F(GCardDeckMgrRequestsTest, TheMenuOpeningResetsBothMarkersAndLateAnswersStillCompleteTheirDeckRequests) {
  ASSERT_TRUE(LoadTwoDecks());
  Outcomes o;
  Mgr().Card_SendSell({4}, o.Ok("sell"), o.Fail("sell"));
  Mgr().Deck_SendUpdate(GCardDeckData({1, 3}, "D1"), o.Ok("update"), o.Fail("update"), false);
  Sent();
  Mgr().ResetPacketState();
  EXPECT_EQ(Mgr().CardCollector().m_OpCode, Op::None);
  EXPECT_EQ(Decks().m_OpCode, Op::None);
  Mgr().Card_SendProtect(1, o.Ok("protect"), o.Fail("protect"));
  EXPECT_TRUE(Mgr().Deck_SendClearCard(2, o.Ok("clear"), o.Fail("clear")));
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_TRUE(Mgr().Deck_RecvUpdate(0));
  EXPECT_EQ(DefaultCards(), (std::vector<uint32_t>{1, 3}));
  EXPECT_TRUE(Mgr().Card_RecvProtected(0));
  EXPECT_EQ(o.log, (std::vector<std::string>{"update ok", "protect ok"}));
}

TEST_F(GCardDeckMgrRequestsTest, ANewDeckListDropsTheDeckRequestsOfTheEarlierConnection) {
  ASSERT_TRUE(LoadTwoDecks());
  Outcomes o;
  Mgr().Deck_SendUpdate(GCardDeckData({1, 3}, "D1"), o.Ok("lost"), o.Fail("lost"), false);
  Mgr().Deck_SendSetDefault("D2", o.Ok("lost default"), o.Fail("lost default"));
  // The connection drops before the answers; the log-in brings a new list.
  ASSERT_TRUE(LoadTwoDecks());
  EXPECT_EQ(Decks().m_OpCode, Op::None);
  EXPECT_TRUE(Decks().GetRequests().empty());
  EXPECT_TRUE(Mgr().Deck_SendClearCard(1, o.Ok("clear"), o.Fail("clear")));
  EXPECT_TRUE(Mgr().Deck_RecvClearCardInDeck(0));
  Mgr().Deck_SendUpdate(GCardDeckData({2, 4}, "D1"), o.Ok("update"), o.Fail("update"), false);
  EXPECT_TRUE(Mgr().Deck_RecvUpdate(0));
  EXPECT_EQ(DefaultCards(), (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(o.log, (std::vector<std::string>{"clear ok", "update ok"}));
}

TEST_F(GCardDeckMgrRequestsTest, RequestsReachTheGameServerAsFramesOfTheirOpCodes) {
  testsupport::StandInGameServer server;
  SetSimulatedServer(false);
  ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  ASSERT_TRUE(LoadTwoDecks());
  Mgr().Card_SendSell({3, 4}, nullptr, nullptr);
  Mgr().Card_SendAddSlot(nullptr, nullptr);  // refused: the sale waits
  Mgr().Deck_SendSetDefault("D2", nullptr, nullptr);
  Mgr().Deck_SendUpdate(GCardDeckData({1}, "D2"), nullptr, nullptr, false);
  ASSERT_TRUE(server.WaitForMessages(static_cast<int16_t>(Op::CARD_DECK_UPDATE), 1));
  EXPECT_EQ(server.Bodies(static_cast<int16_t>(Op::CARD_SELL)), std::vector<std::string>{R"({"Id":[3,4]})"});
  EXPECT_TRUE(server.Bodies(static_cast<int16_t>(Op::CARD_INVEN_EXTENSION)).empty());
  EXPECT_EQ(server.Bodies(static_cast<int16_t>(Op::CARD_DECK_CHANGE_DEFAULT)), std::vector<std::string>{R"({"Id":"D2"})"});
  EXPECT_EQ(server.Bodies(static_cast<int16_t>(Op::CARD_DECK_UPDATE)),
            std::vector<std::string>{R"({"Id":"D2","Cards":[1],"Index":0})"});
  testsupport::EndMainThreadReads();
}

}  // namespace
}  // namespace cardstest
