// Each growth request end to end against the stand-in game server: what the
// page sends, and the picked cards cleared when the server accepts and kept
// when it refuses.

#include "handlers/CardCollectionHandlers.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "ui/cards/growth/GUICardDeck_Awaken.h"
#include "ui/cards/growth/GUICardDeck_Enchant.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/cards/growth/GUICardDeck_ExtractHoly.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"
#include "ui/cards/growth/GUICardDeck_Multiply.h"
#include "ui/cards/growth/GUICardDeck_SelectCardSellWindow.h"
#include "ui/cards/growth/GrowthTest.h"

namespace {

using eIndex = GUIMenuWindow::eIndex;
using Op = OperationCode;

// Drives the seven growth requests through one table of cases, over a connection read on the main
// thread. Handlers supplies the reply handlers, SetUp connects and stocks the bag, and the test
// runs each case twice, refused before accepted. A round scripts the answer, opens the page and
// sends, then steps the engine until the outcome shows. The server and the bag last through all
// rounds, while windows and cards are reset for each one.
class GrowthServerTest : public growthtest::GrowthTest {
 protected:
  KavraEngine::HandlerSet Handlers() const override {
    KavraEngine::HandlerSet set;
    set.push_back(std::make_unique<Handler_CardUpgrade>());
    set.push_back(std::make_unique<Handler_CardExtractHolyStone>());
    set.push_back(std::make_unique<Handler_CardExtractDarkStone>());
    set.push_back(std::make_unique<Handler_CardSell>());
    set.push_back(std::make_unique<Handler_CardAwake>());
    set.push_back(std::make_unique<Handler_CardSynthesis>());
    set.push_back(std::make_unique<Handler_CardGenerate>());
    return set;
  }
  void SetUp() override {
    GrowthTest::SetUp();
    // Comes before connecting, so the requests are answered by `server` and not by the simulated
    // one.
    SetSimulatedServer(false);
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
    Stack(10010, 3);
    Stack(10011, 2);
    Stack(10130, 4);
    Stack(10040, 10);
  }
  void TearDown() override {
    testsupport::EndMainThreadReads();
    GrowthTest::TearDown();
  }
  testsupport::StandInGameServer server;
};

TEST_F(GrowthServerTest, EachRequestCarriesItsCardsAndTheAnswerDecidesWhetherTheSelectionGoes) {
  struct Case {
    const char* name;
    Op op;
    std::vector<std::pair<uint32_t, uint32_t>> cards;
    std::function<void()> send;  // opens the page, picks, sends
    // Compared as exact text, so the order of keys and ids counts.
    std::string request;
    std::string answer;  // the accepting body
    uint32_t gained;     // the table id of a card the answer adds (0: none)
    // Index the gained card is looked up by, the first argument of its CardGuid; unread when
    // `gained` is 0.
    uint32_t gainedIndex = 0;
  };
  // The null page pointer is never followed: it only lets the generic lambda deduce which page
  // type to fetch from the tab.
  auto page = [&](auto* tab, auto pagePtr, std::initializer_list<uint32_t> picks) {
    Pick(tab, picks);
    return PageOf<std::remove_pointer_t<decltype(pagePtr)>>(tab);
  };
  const int64_t made = CardGuid(40, 2104009).Full;
  const Case cases[] = {
      // An enchant keeps its card picked unless it reaches level 9.
      {"enchant 520", Op::CARD_UPGRADE, {{1, 2105008}}, [&] {
         // Wind_8 is answered with 2101009, a level 9 row, so the accepting round drops the pick;
         // a lower level would keep it and the wait below would run out.
         page(OpenTab<GUICardDeck_CardEnchantWindow>(eIndex::Second), (GUICardDeck_Enchant*)nullptr, {1})->SendOk();
       }, R"({"Id":1,"Entry":0,"IsUseOptionMat":false})", R"({"Id":1,"Entry":2101009,"IsUseOptionMat":false})", 0},
      {"holy stone 522", Op::CARD_EXTRACT_HOLY, {{1, 2101001}}, [&] {
         page(OpenTab<GUICardDeck_ExtractHolyStoneWindow>(eIndex::Fifth), (GUICardDeck_ExtractHolyWindow*)nullptr, {1})
             ->Send_Extract();
       }, R"({"Id":1})", "", 0},
      {"dark stone 523", Op::CARD_EXTRACT_DARK, {{1, 2101001}, {2, 2101002}}, [&] {
         page(OpenTab<GUICardDeck_ExtractDarkStoneWindow>(eIndex::Sixth), (GUICardDeck_ExtractDarkWindow*)nullptr, {1, 2})
             ->Send_Extract();
       }, R"({"Id":[1,2],"EarnCount":0,"IsLucky":false})", R"({"Id":[1,2],"EarnCount":5,"IsLucky":true})", 0},
      {"sale 524", Op::CARD_SELL, {{1, 2101001}, {2, 2101002}}, [&] {
         // Picked as 2 then 1, so the expected [2,1] shows that the request keeps the order of
         // picking.
         page(OpenTab<GUICardDeck_SellWindow>(eIndex::Seventh), (GUICardDeck_SelectCardSellWindow*)nullptr, {2, 1})
             ->Send_Sell();
       }, R"({"Id":[2,1]})", "", 0},
      {"awaken 527", Op::CARD_AWAKEN, {{1, 2101009}}, [&] {
         page(OpenTab<GUICardDeck_AwakenWindow>(eIndex::Third), (GUICardDeck_Awaken*)nullptr, {1})->Send_Awake();
       }, R"({"OldCard":1,"NewCard":0})", R"({"OldCard":1,"NewCard":)" + std::to_string(made) + "}", 2104009, 40},
      {"synthesis 528", Op::CARD_SYNTHESIS, {{1, 2101009}, {2, 2102009}}, [&] {
         page(OpenTab<GUICardDeck_MultiplyWindow>(eIndex::Fourth), (GUICardDeck_Multiply*)nullptr, {1, 2})
             ->Send_Extract();
       }, R"({"MaterialCard":[1,2],"NewCard":0})", R"({"MaterialCard":[1,2],"NewCard":)" + std::to_string(made) + "}",
       2104009, 40},
      {"card making 530", Op::CARD_GENERATE, {}, [&] {
         OpenCardMaker({int32_t{1}});
         GUICardDeck_GenerateNpcWindow::ShowReadyOfOpenWindow(2106001);
         // A failed ASSERT leaves only this lambda, so the round would go on to wait for a request
         // that was not sent.
         ASSERT_EQ(ReadyCard(), 2106001);
         mgr->GetUI<GUICardDeck_GenerateReadyWindow>()->GetChildWnd<GUICardDeck_GenerateReady>()->Generate();
       }, R"({"Card":2106001})", R"({"Card":)" + std::to_string(CardGuid(41, 2106001).Full) + "}", 2106001, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto op = static_cast<int16_t>(c.op);
    for (bool accept : {false, true}) {
      SCOPED_TRACE(accept ? "accepted" : "refused");
      CloseAll();
      ASSERT_TRUE(Load(c.cards));
      // Result 0 accepts and 7 refuses; a refusal carries an empty body.
      server.Script(op, {{op, static_cast<int16_t>(accept ? 0 : 7), accept ? c.answer : ""}});
      // The bodies of earlier rounds stay on the server, so the wait is for one more than this
      // count.
      const size_t before = server.Bodies(op).size();
      c.send();
      ASSERT_TRUE(server.WaitForMessages(op, before + 1));
      EXPECT_EQ(server.Bodies(op).back(), c.request);
      ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] {
        if (!accept) return !OpenBox().empty();
        // Card making picks nothing, so its selection is empty from the start and only the gained
        // card, index 41, proves the answer arrived.
        return Mgr().Card_GetSelectedCards().empty() && (c.gained == 0 || Mgr().Card_Find(c.gainedIndex));
      }));
      if (accept) {
        if (c.gained) { EXPECT_EQ(Mgr().Card_Find(c.gainedIndex)->EntryID, c.gained); }
        // The result screens free the request; wait them out.
        ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !Mgr().Card_IsPacketPending(); }, 16.0));
        // Bounded at three presses so that a box that keeps coming back cannot hang the test.
        for (int i = 0; i < 3 && !OpenBox().empty(); ++i) Answer(GMessageBoxButton::OK);
      } else {
        EXPECT_FALSE(Answer(GMessageBoxButton::OK).empty());
        if (!c.cards.empty()) { EXPECT_FALSE(Mgr().Card_GetSelectedCards().empty()); }
        // Load replaced the cards for this round, so an unchanged count means the refusal neither
        // took nor added one.
        EXPECT_EQ(Mgr().Card_GetCardCount(), static_cast<int32_t>(c.cards.size()));
        EXPECT_FALSE(Mgr().Card_IsPacketPending());
      }
    }
  }
}

}  // namespace
