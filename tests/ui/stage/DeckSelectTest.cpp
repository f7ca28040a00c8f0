// The deck choice before a battle: under its ten-second count-down the
// selected deck (at first the default one) goes to the server once, a tapped
// deck replaces it, and a list longer than four decks scrolls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/collection/GCardDeckData.h"
#include "cards/collection/GCardDeckMgr.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "net/protocol/GCardDeck.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/CardMessages.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "ui/stage/GUIDeckSelect.h"
#include "ui/stage/GUIDeckSelectCard.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

constexpr int16_t kChoice = static_cast<int16_t>(OperationCode::GAME_DECK_CHOICE);

// One entry: the plain look, the selected look and its highlight.
constexpr const char* kEntry = R"({"version": 1, "root": {"name": "Deck", "components": [
  {"type": "GUIDeckSelectCard", "fields": {"ButtonTypeA": {"$ref": 2}, "ButtonTypeB": {"$ref": 3},
   "SelectEffect": {"$ref": 4}}}],
  "children": [{"name": "TypeA", "id": 2}, {"name": "TypeB", "id": 3}, {"name": "Effect", "id": 4}]}})";

class DeckSelectTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
    // The panel as its template lays it out: the list (a grid in a scroll
    // view) and the waiting message, with the count-down label among them.
    engine::GameObject* root = engine::GameObject::Create("DeckSelect");
    engine::GameObject* main = engine::GameObject::Create("DeckMain", root->transform());
    engine::GameObject* waiting = engine::GameObject::Create("DeckDelayMessage", root->transform());
    engine::GameObject* text = engine::GameObject::Create("MessageText", root->transform());
    text->AddComponent<engine::Label>();
    message = text->AddComponent<GUIKavraFont>();
    engine::GameObject* scroll = engine::GameObject::Create("Scroll", main->transform());
    engine::ScrollView* view = scroll->AddComponent<engine::ScrollView>();
    engine::Grid* grid = engine::GameObject::Create("Grid", scroll->transform())->AddComponent<engine::Grid>();
    panel = root->AddComponent<GUIDeckSelect>();
    std::string error;
    panel->DeckSelectListItem = engine::ObjectTemplate::Parse(kEntry, "DeckSelectListItem", &error);
    ASSERT_NE(panel->DeckSelectListItem, nullptr) << error;
    panel->DeckMain.Reset(main);
    panel->DeckDelayMessage.Reset(waiting);
    panel->DeckGrid.Reset(grid);
    panel->ScrollView.Reset(view);
  }
  void TearDown() override {
    UITest::TearDown();
    testsupport::EndMainThreadReads();
  }
  // Gives the player decks D1..Dn, the default one named (none for "").
  static void Decks(int n, const std::string& defaultId) {
    NDCardDeckList list;
    for (int i = 1; i <= n; ++i) list.Decks.push_back(GCardDeck{"D" + std::to_string(i), {}, i - 1});
    list.DefaultDeck = defaultId;
    list.InvenCount = 200;
    ASSERT_TRUE(GCardDeckMgr::Get()->InitRecvData(&list, 0));
    ASSERT_EQ(GCardDeckMgr::Get()->Deck_GetDecks().size(), static_cast<size_t>(n));
  }
  std::vector<std::string> Choices() const {
    std::vector<std::string> out;
    for (const auto& f : server.Messages())
      if (f.opCode == kChoice) out.push_back(f.body);
    return out;
  }
  void Run(float seconds) { m_engine->StepSeconds(seconds, 0.1f); }
  // The choices, read once the server holds all the client wrote: a choice
  // that is not among them was never sent.
  std::vector<std::string> HeldChoices() const {
    EXPECT_TRUE(testsupport::ServerHoldsAllWritten(server)) << "the server never read all the client wrote";
    return Choices();
  }
  // Per entry: "*" the selected look with its highlight, "-" the plain look.
  std::string Looks() const {
    std::string out;
    for (const auto& ref : panel->DeckSelectCardList) {
      const GUIDeckSelectCard* c = ref.Get();
      const bool a = c->ButtonTypeA->activeSelf(), b = c->ButtonTypeB->activeSelf(), fx = c->SelectEffect->activeSelf();
      out += (b && fx && !a) ? '*' : (a && !b && !fx) ? '-' : '?';
    }
    return out;
  }

  testsupport::StandInGameServer server;
  GUIDeckSelect* panel = nullptr;
  GUIKavraFont* message = nullptr;
};

TEST_F(DeckSelectTest, WithoutATapTheDefaultDeckIsSentOnceWhenTheTimeRunsOut) {
  struct Case {
    const char* defaultId;
    std::string sent;
  };
  for (const Case& c : std::vector<Case>{{"D2", R"({"DeckId":"D2"})"}, {"", R"({"DeckId":""})"}}) {
    SCOPED_TRACE(c.defaultId);
    Decks(3, c.defaultId);
    const size_t before = Choices().size();
    panel->InitChooseDeck();
    EXPECT_EQ(Looks(), *c.defaultId ? "-*-" : "---");
    Run(9.5f);
    EXPECT_EQ(HeldChoices().size(), before);
    EXPECT_TRUE(panel->DeckMain->activeSelf());
    EXPECT_EQ(message->GetText(), "전투에서 사용할 덱을 선택해 주세요 ... 1");  // under a second left, rounded
    Run(1.0f);
    ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return Choices().size() > before; }));
    Run(3.0f);
    ASSERT_EQ(HeldChoices().size(), before + 1);
    EXPECT_EQ(Choices().back(), c.sent);
    EXPECT_FALSE(panel->DeckMain->activeSelf());
    EXPECT_TRUE(panel->DeckDelayMessage->activeSelf());
    EXPECT_TRUE(panel->DeckSelectCardList.empty());
    EXPECT_EQ(message->GetText(), "전투에서 사용할 덱을 선택해 주세요 ... 0");  // the count stays frozen
    panel->OnOk();  // chosen already: nothing more, in this frame or the next ones
    Run(1.0f);
    EXPECT_EQ(HeldChoices().size(), before + 1);
  }
}

TEST_F(DeckSelectTest, ATappedDeckIsTheOneSentAndFiveDecksScroll) {
  Decks(4, "D1");
  panel->InitChooseDeck();
  EXPECT_FALSE(panel->ScrollView->enabled());
  ASSERT_EQ(panel->DeckSelectCardList.size(), 4u);
  panel->DeckSelectCardList[2]->OnSelect();
  EXPECT_EQ(Looks(), "--*-");
  Run(5.0f);
  EXPECT_TRUE(HeldChoices().empty());
  panel->DeckSelectCardList[3]->OnSelect();
  EXPECT_EQ(Looks(), "---*");
  Run(4.5f);  // the tap keeps the count-down: nothing at 9.5 s, the tapped deck at 10 s
  EXPECT_TRUE(HeldChoices().empty());
  Run(1.0f);
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return !Choices().empty(); }));
  EXPECT_EQ(HeldChoices(), std::vector<std::string>{R"({"DeckId":"D4"})"});

  // A new choice starts over with the default deck and a full count-down.
  Decks(5, "D5");
  panel->InitChooseDeck();
  EXPECT_TRUE(panel->ScrollView->enabled());
  EXPECT_EQ(Looks(), "----*");
  EXPECT_TRUE(panel->DeckMain->activeSelf());
  EXPECT_FALSE(panel->DeckDelayMessage->activeSelf());
  Step(1, 0.1f);
  EXPECT_EQ(message->GetText(), "전투에서 사용할 덱을 선택해 주세요 ... 10");
}

}  // namespace
