// The deck editor: the deck panel and the collection list brought in line
// with the default deck after one card went in or out and after the automatic
// build, the deck tabs, the remaining-slot hint, the purchase of card slots,
// and a deck edit against the stand-in game server.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/KavraHandler.h"
#include "net/TCPCommandAttribute.h"
#include "player/GUserDataMgr.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUICardDeck_CardsListScroll.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICardDeck_EditWindow.h"
#include "ui/cards/GUICardDeck_Zoom.h"
#include "ui/cards/GUICard_Inventory.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

namespace {

using cardwindowstest::CardWindowsTest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;
using Ids = std::vector<uint32_t>;
using Op = OperationCode;

// The numbers in braces are filled in at run time: '{0}/{1}' becomes "6/200", and '{0}장 더' becomes
// "4장 더" for two cards in a deck of six. The tests compare the finished texts, so a change here
// has to be followed there.
constexpr const char* kTexts = R"SQL(
  INSERT INTO "Type_UIGameString" VALUES
    (10109, 'Card_Inventory_CardSlotCount', '', 12997001, '', 'FFFFFF', 0),
    (10110, 'Card_Inventory_SlotLock_PopUp', '', 12997002, '', 'FFFFFF', 0),
    (10111, 'Card_Inventory_ShortageCrystal_PopUp', '', 12997003, '', 'FFFFFF', 0),
    (10113, 'Card_Inventory_CardSlotFull_PopUp', '', 12997004, '', 'FFFFFF', 0),
    (10916, 'Card_Inventory_EnableEquip', '', 12997005, '', 'FFFFFF', 0),
    (10101, 'Card_Inventory_SetCount', '', 12997006, '', 'FFFFFF', 0),
    (10116, 'Card_Inventory_AutoMake_PopUp', '', 12997007, '', 'FFFFFF', 0);
  INSERT INTO "Lang_UIString_Kor" VALUES (12997001, '{0}/{1}'), (12997002, '{0} 크리스탈로 늘릴까요'),
    (12997003, '크리스탈이 모자랍니다'), (12997004, '더 늘릴 수 없습니다'), (12997005, '{0}장 더'),
    (12997006, '덱 {0}'), (12997007, '자동으로 짤까요');
)SQL";

// Fixture for the deck editor. Cards are loaded by each test rather than in SetUp, because the
// number of card slots is a parameter and one test loads several times.
class DeckEditorTest : public CardWindowsTest {
 protected:
  std::string ExtraSql() const override { return kTexts; }
  // Cards: 1 Slash+1, 2 Guard (defence), 3 Cut, 4 Cut II, 5 Myth (special), 6 Slash+2; d1 (the
  // default) holds 1 and 2, d2 holds 3.
  void LoadCards(int32_t invenCount = 200) {
    // A failed ASSERT leaves this helper but not the test that called it; the test is still
    // reported as failed.
    ASSERT_TRUE(Load({{1, 2001001}, {2, 2002001}, {3, 2006001}, {4, 2006002}, {5, 2003009}, {6, 2001002}},
                     {GCardDeck{"d1", {1, 2}}, GCardDeck{"d2", {3}}}, "d1", invenCount));
  }
  // Two steps after showing the editor give the panel and the list time to fill before a test
  // reads them.
  GUICardDeck_EditWindow* Open() {
    SetEditorShown(true);
    Step(2);
    return mgr->GetUI<GUICardDeck_EditWindow>();
  }
  // Looks the editor up on each call, so it has to be open or at least created by then. List below
  // follows the same rule.
  GUICard_Inventory* Panel() { return mgr->GetUI<GUICardDeck_EditWindow>()->DeckPanel(); }
  GUICardDeck_CardsEditScroll* List() { return mgr->GetUI<GUICardDeck_EditWindow>()->ListScroll()->GetScript(); }
  // Returns a copy, so a deck kept by a test doesn't follow later edits.
  static Ids Deck() { return Mgr().Deck_GetDefault()->Cards; }
  static std::string Text(const engine::Ref<GUIKavraFont>& l) { return l ? l->GetText() : "<none>"; }
};

TEST_F(DeckEditorTest, OpeningListsTheDefaultDeckBesideTheOtherCardsByUsageTab) {
  LoadCards();
  // A card is selected before the editor opens, so that the count of 0 afterwards proves the
  // opening cleared it.
  Mgr().Card_SetSelectMax(6);
  Mgr().Card_AddSelected(5);
  GUICardDeck_EditWindow* editor = Open();
  EXPECT_EQ(Mgr().Card_GetSelectedCnt(), 0);  // every opening clears the selection
  EXPECT_THAT(Panel()->Listed(), UnorderedElementsAre(1u, 2u));
  EXPECT_THAT(List()->Listed(), UnorderedElementsAre(3u, 4u, 5u, 6u));
  // The count covers the owned cards, including the two in the deck that the list leaves out.
  EXPECT_EQ(Text(List()->m_Lables[0]), "6/200");
  EXPECT_TRUE(List()->m_AutoEquipBtn->activeSelf());
  // The deck labels: limit, score, deck number, count; the hint tells what still fits.
  EXPECT_EQ(Text(Panel()->m_Lables[0]), "6");
  EXPECT_EQ(Text(Panel()->m_Lables[1]), "20");
  // The number shown is the deck's index plus one: d1 has index 0.
  EXPECT_EQ(Text(Panel()->m_Lables[2]), "덱 1");
  EXPECT_EQ(Text(Panel()->m_Lables[3]), "2");
  EXPECT_EQ(Text(Panel()->m_HelpLabel), "4장 더");
  // The defence tab lists the defence cards outside the deck: none.
  List()->UpdateData(2);
  EXPECT_TRUE(List()->Listed().empty());
  List()->UpdateData(1);
  // Card 5 is missing although it is outside the deck, because its usage is special and this is
  // the attack tab.
  EXPECT_THAT(List()->Listed(), UnorderedElementsAre(3u, 4u, 6u));
  // A second show of an open editor changes nothing.
  Mgr().Card_AddSelected(5);
  // The selection would drop to 0 and the tab would be reset if this show counted as an opening.
  // One selected card and the attack category prove that it doesn't.
  mgr->ShowUI<GUICardDeck_EditWindow>();
  Step(3);
  EXPECT_EQ(Mgr().Card_GetSelectedCnt(), 1);
  EXPECT_EQ(editor->ListScroll()->GetScript()->Category(), GUISlotCardSorter::eCategory::Category_Attack);
}

// VerifyUpdate compares the default deck with what the panel lists and moves a single card between
// panel and list. The test edits the deck directly, without a request, to control exactly how the
// two differ.
TEST_F(DeckEditorTest, VerifyUpdateMovesTheOneCardThatWentInOrOutAndRefusesAnythingElse) {
  LoadCards();
  GUICardDeck_EditWindow* editor = Open();
  // +1: the deck's new last card goes to the head of the panel and leaves the list.
  Mgr().Deck_GetDefault()->AddCard(3);
  // The deck is now 1,2,3 against a panel of 1 and 2. The difference is one card and the rest
  // agree, so card 3 can be moved without rebuilding either list.
  editor->VerifyUpdate();
  EXPECT_EQ(Panel()->Listed().front(), 3u);
  EXPECT_THAT(Panel()->Listed(), UnorderedElementsAre(1u, 2u, 3u));
  EXPECT_THAT(List()->Listed(), UnorderedElementsAre(4u, 5u, 6u));

  // -1: the card leaves the panel and comes back at the head of the list.
  Mgr().Deck_GetDefault()->RemoveCard(1);
  editor->VerifyUpdate();
  EXPECT_THAT(Panel()->Listed(), UnorderedElementsAre(2u, 3u));
  EXPECT_EQ(List()->Listed().front(), 1u);
  EXPECT_THAT(List()->Listed(), UnorderedElementsAre(1u, 4u, 5u, 6u));

  // Mismatches: the lists stay as they were.
  struct Case {
    const char* what;
    Ids deck;
    bool counter0;
  };
  // The panel holds 2 and 3 at this point. {2,4,5} has one card more but lacks 3, and {4} has one
  // fewer but shares neither, so a size that differs by one isn't enough. {2,4} has the same size
  // and is refused too, although a card was exchanged.
  const Case mismatches[] = {
      {"two cards at once", {2, 3, 4, 5}, true},
      {"one more, but another card left", {2, 4, 5}, false},
      {"one fewer, but two differ", {4}, false},
      {"the same size", {2, 4}, true},
  };
  // Copies taken before the loop. No case may change the lists, so each one starts from the same
  // panel.
  const Ids panel = Panel()->Listed(), list = List()->Listed();
  for (const Case& c : mismatches) {
    SCOPED_TRACE(c.what);
    Mgr().Deck_GetDefault()->Cards = c.deck;
    const size_t mark = Mark();
    editor->VerifyUpdate();
    // Sizes more than one apart are logged in the Counter0 category, the rest as warnings.
    std::vector<engine::LogLevel> levels;
    // Just the lines logged since the mark are searched. Each refusal must log exactly one: a
    // warning when the sizes differ by one, an Info line when they differ by two or not at all.
    for (size_t i = mark; i < m_console->lines().size(); ++i)
      if (m_console->lines()[i].text.find("Update Failed") != std::string::npos)
        levels.push_back(m_console->lines()[i].level);
    EXPECT_THAT(levels, ElementsAre(c.counter0 ? engine::LogLevel::Info : engine::LogLevel::Warning));
    EXPECT_EQ(Panel()->Listed(), panel);
    EXPECT_EQ(List()->Listed(), list);
  }
}

TEST_F(DeckEditorTest, ACardLeavingTheDeckReturnsToTheListOnlyWhenTheListShowsItsUsage) {
  LoadCards();
  GUICardDeck_EditWindow* editor = Open();
  List()->UpdateData(1);  // the attack tab
  Mgr().Deck_GetDefault()->RemoveCard(2);  // the Guard: defence
  editor->VerifyUpdate();
  // The Guard has left the panel but doesn't show up in the list, whose attack tab has no place
  // for a defence card.
  EXPECT_THAT(Panel()->Listed(), ElementsAre(1u));
  EXPECT_THAT(List()->Listed(), UnorderedElementsAre(3u, 4u, 6u));
  // The attack card that leaves returns to the attack tab, at its head.
  Mgr().Deck_GetDefault()->RemoveCard(1);
  editor->VerifyUpdate();
  EXPECT_TRUE(Panel()->Listed().empty());
  EXPECT_EQ(List()->Listed().front(), 1u);
}

TEST_F(DeckEditorTest, TheAutomaticBuildLeavesBothListsFollowingTheNewDeck) {
  LoadCards();
  Open();
  // The build goes the way of any deck change: question, request, answer. The lists are compared
  // after the answer has been handed in.
  List()->OnAutoEquip();
  EXPECT_EQ(OpenBox(), "자동으로 짤까요");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_THAT(sent[0], ::testing::StartsWith("CARD_DECK_UPDATE"));
  ASSERT_TRUE(Mgr().Deck_RecvUpdate(0));
  Step(2);
  const Ids deck = Deck();
  // The two cards of the start are not enough; the build has to have added some. The exact choice
  // is left open, and the lists are checked against whatever deck came out.
  EXPECT_GT(deck.size(), 2u);
  EXPECT_THAT(Panel()->Listed(), UnorderedElementsAreArray(deck));
  // The list must show what the deck doesn't hold, so the expected ids are the six owned cards
  // minus the new deck.
  Ids rest;
  for (uint32_t id : {1u, 2u, 3u, 4u, 5u, 6u})
    if (std::find(deck.begin(), deck.end(), id) == deck.end()) rest.push_back(id);
  EXPECT_THAT(List()->Listed(), UnorderedElementsAreArray(rest));
}

TEST_F(DeckEditorTest, ARefusedProtectionClearOrAutomaticBuildTellsThePlayerAndKeepsTheDeck) {
  LoadCards();
  Open();
  // Opens the zoom on card 1, which is in the default deck. The step in between lets the window of
  // an earlier case close.
  auto zoom = [&] {
    CloseZoom();
    Step(1);
    OpenZoom({GUICardDeck_Zoom::ePos::Right, {}, 2001001, 1});
    return ShownZoom();
  };
  struct Case {
    const char* what;
    std::function<void()> ask;
    std::function<void()> refuse;
    const char* request;
  };
  // Each case pairs the action with the answer that refuses it. Protection is requested at once,
  // while the clear and the automatic build ask first and need OK before anything is sent. 500
  // stands for any answer other than 0, the code of success.
  const Case cases[] = {
      {"protect", [&] { zoom()->OnProtect(); }, [] { Mgr().Card_RecvProtected(500); }, "CARD_PROTECT"},
      {"clear from every deck",
       [&] {
         zoom()->OnEquipClear();
         boxes->Press(GMessageBoxButton::OK);
       },
       [] { Mgr().Deck_RecvClearCardInDeck(500); }, "CARD_DECK_CLEAR_CARD"},
      {"automatic build",
       [&] {
         List()->OnAutoEquip();
         boxes->Press(GMessageBoxButton::OK);
       },
       [] { Mgr().Deck_RecvUpdate(500); }, "CARD_DECK_UPDATE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops what was sent earlier, so the list below holds this action's request alone.
    Sent();
    c.ask();
    EXPECT_THAT(Sent(), ElementsAre(::testing::StartsWith(c.request)));
    c.refuse();
    const auto* box = boxes->GetOpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Box().type, MessageBoxType::Only_OK);
    EXPECT_EQ(box->Box().message, "서버 오류");
    // Closed here, or the next case could find this box and take it for its own.
    boxes->Press(GMessageBoxButton::OnlyOK);
    // Neither the deck nor the flag may change before the server agrees, so after a refusal there
    // is nothing to undo.
    EXPECT_THAT(Deck(), ElementsAre(1u, 2u));
    EXPECT_FALSE(Mgr().Card_Find(1)->HasFlag(ItemSlotFlag::Protected));
  }
}

TEST_F(DeckEditorTest, AnAcceptedProtectionTogglesTheZoomedCardsLookAndAnAcceptedClearTakesItOutOfTheDeck) {
  LoadCards();
  Open();
  OpenZoom({GUICardDeck_Zoom::ePos::Right, {}, 2001001, 1});
  GUICardDeck_ZoomInventory* zoom = ShownZoom();
  ASSERT_NE(zoom, nullptr);
  Sent();
  // The protect button shows "protect" while the card is open to use.
  for (const bool protectedAfter : {true, false}) {
    SCOPED_TRACE(protectedAfter);
    EXPECT_EQ(zoom->m_Protected->Active(), protectedAfter);
    zoom->OnProtect();
    EXPECT_THAT(Sent(), ElementsAre(::testing::StartsWith("CARD_PROTECT")));
    ASSERT_TRUE(Mgr().Card_RecvProtected(0));
    EXPECT_EQ(Mgr().Card_Find(1)->HasFlag(ItemSlotFlag::Protected), protectedAfter);
    EXPECT_EQ(zoom->m_Protected->Active(), !protectedAfter);
  }
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);

  zoom->OnEquipClear();
  EXPECT_TRUE(Sent().empty());  // asks first
  boxes->Press(GMessageBoxButton::OK);
  EXPECT_THAT(Sent(), ElementsAre(::testing::StartsWith("CARD_DECK_CLEAR_CARD")));
  ASSERT_TRUE(Mgr().Deck_RecvClearCardInDeck(0));
  Step(2);
  EXPECT_THAT(Deck(), ElementsAre(2u));
  EXPECT_THAT(Panel()->Listed(), ElementsAre(2u));
  // Card 1 was in d1 alone, so leaving that deck ends its use. A card that is still in another
  // deck wouldn't show this.
  EXPECT_FALSE(Mgr().Card_Find(1)->HasFlag(ItemSlotFlag::Used));
}

TEST_F(DeckEditorTest, TheDeckTabsAskTheServerAndARefusalReturnsToTheDefaultDeck) {
  LoadCards();
  Open();
  GUICard_Inventory* panel = Panel();
  // The second object in a tab's list is the one that is active while the tab is chosen.
  auto tabOn = [&](int i) { return panel->m_DeckSlots[static_cast<size_t>(i)]->m_List[1]->activeSelf(); };
  EXPECT_TRUE(tabOn(0));
  panel->OnClick_One();  // already the default: nothing is asked
  EXPECT_TRUE(Sent().empty());

  panel->OnClick_Two();
  EXPECT_THAT(Sent(), ElementsAre(R"(CARD_DECK_CHANGE_DEFAULT {"Id":"d2"})"));
  // The tab switches on at the press, before the server has answered. That is why the refusal
  // below has to switch it back and restore index 0.
  EXPECT_TRUE(tabOn(1));
  // A refusal carries no body, so the receiver has to cope with a null answer when the code isn't
  // 0.
  ASSERT_FALSE(Mgr().Deck_RecvChangeDefault(nullptr, 500));
  EXPECT_EQ(OpenBox(), "서버 오류");
  EXPECT_EQ(panel->CurIdx(), 0);
  EXPECT_TRUE(tabOn(0));
  EXPECT_FALSE(tabOn(1));
  EXPECT_THAT(panel->Listed(), UnorderedElementsAre(1u, 2u));
  boxes->Press(GMessageBoxButton::OnlyOK);

  panel->OnClick_Two();
  Sent();
  // An accepted change is applied by the id in the answer, so the body has to name d2.
  NDChangeDefaultDeck answer;
  answer.Id = "d2";
  ASSERT_TRUE(Mgr().Deck_RecvChangeDefault(&answer, 0));
  Step(2);
  EXPECT_EQ(panel->CurIdx(), 1);
  EXPECT_THAT(panel->Listed(), ElementsAre(3u));
  // Cards 1 and 2 come back to the list because d2 doesn't hold them, and 3 has moved to the
  // panel.
  EXPECT_THAT(List()->Listed(), UnorderedElementsAre(1u, 2u, 4u, 5u, 6u));
  EXPECT_EQ(Text(panel->m_Lables[2]), "덱 2");
}

TEST_F(DeckEditorTest, TheHintSlidesInWhileCardsFitAndOutWhenTheLastOneIsAdded) {
  LoadCards();
  // Five of six places are taken before the editor opens, so one card still fits and the hint
  // slides in.
  Mgr().Deck_GetDefault()->Cards = {1, 2, 3, 4, 5};
  Open();
  GUICard_Inventory* panel = Panel();
  engine::GameObject* help = panel->m_Help.Get();
  // 1.2 seconds in steps of 0.05 is 24 frames, enough for the slide to end. The position is
  // compared after that, not on the way.
  m_engine->StepSeconds(1.2f, 0.05f);
  EXPECT_TRUE(help->activeSelf());
  EXPECT_FLOAT_EQ(help->transform()->localPosition().y, panel->m_DummyTarget->transform()->localPosition().y);
  Mgr().Deck_GetDefault()->AddCard(6);
  panel->LabelUpdate();
  // The deck is full, but the hint stays active while it slides out. It is switched off when it
  // reaches the start position, so hiding it at once would fail here.
  EXPECT_TRUE(help->activeSelf());
  m_engine->StepSeconds(1.2f, 0.05f);
  EXPECT_FALSE(help->activeSelf());
  EXPECT_FLOAT_EQ(help->transform()->localPosition().y, panel->m_DummyStart->transform()->localPosition().y);
}

TEST_F(DeckEditorTest, SlotsAreBoughtStepByStepForCrystalsUpToTheLimit) {
  struct Case {
    int32_t slots;
    int32_t crystals;
    const char* question;  // empty: refused at once
    const char* afterOk;   // the box after OK; empty: the request went
  };
  // At 30 slots the step costs 100 and at 40 it costs 200. 150 crystals cover the first but not
  // the second, 200 cover the second exactly, and at 200 slots no amount helps. The question comes
  // before the crystals are counted, so a player who is short still sees the price.
  const Case cases[] = {
      {30, 150, "100 크리스탈로 늘릴까요", ""},
      {40, 150, "200 크리스탈로 늘릴까요", "크리스탈이 모자랍니다"},
      {40, 200, "200 크리스탈로 늘릴까요", ""},
      {200, 9999, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots);
    // The editor is hidden while the cards are loaded again, so the next opening reads the new
    // slot count.
    SetEditorShown(false);
    LoadCards(c.slots);
    GUserDataMgr::Get()->Crystal = c.crystals;
    Open();
    // Drops anything the opening has sent, so the checks below see the purchase alone.
    Sent();
    List()->OnAddSlot();
    if (!*c.question) {
      EXPECT_EQ(OpenBox(), "더 늘릴 수 없습니다");
      boxes->Press(GMessageBoxButton::OnlyOK);
      EXPECT_TRUE(Sent().empty());
      continue;
    }
    EXPECT_EQ(OpenBox(), c.question);
    ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
    EXPECT_EQ(OpenBox(), c.afterOk);
    if (*c.afterOk) {
      // OK opens the shop on its crystal tab: the shop asks for its information.
      ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
      EXPECT_THAT(Sent(), ElementsAre(::testing::StartsWith("NPC_SHOP_INFO")));
      continue;
    }
    EXPECT_THAT(Sent(), ElementsAre("CARD_INVEN_EXTENSION"));
    NDAddCardSlot answer;
    // The answer carries the new total, not the increase: from 30 slots it says 40, and the label
    // turns to "6/40".
    answer.Count = c.slots + 10;
    ASSERT_TRUE(Mgr().Card_RecvInvenExtension(&answer, 0));
    EXPECT_EQ(Text(List()->m_Lables[0]), "6/" + std::to_string(c.slots + 10));
  }
  // A refused purchase says so and frees the card request.
  SetEditorShown(false);
  LoadCards(30);
  Open();
  // The crystals of the last case, 9999, are still there, so the price of 100 is covered and OK
  // leads to the request.
  List()->OnAddSlot();
  boxes->Press(GMessageBoxButton::OK);
  Sent();
  ASSERT_FALSE(Mgr().Card_RecvInvenExtension(nullptr, 500));
  EXPECT_EQ(OpenBox(), "서버 오류");
  EXPECT_EQ(Text(List()->m_Lables[0]), "6/30");
}

// -- against the stand-in game server

class DeckUpdateHandler : public KavraHandler {
 public:
  // Ties the handler to the one command these tests answer.
  TCPCommandAttribute GetTCPCommandAttribute() const override { return TCPCommandAttribute(Op::CARD_DECK_UPDATE); }

 protected:
  // Passes on nothing but the return code. The answer has no deck in it, so the manager applies
  // the one it asked for itself.
  bool OnHandle(KavraClient*, const KavraResponse& response) override {
    return GCardDeckMgr::Get()->Deck_RecvUpdate(response.ReturnCode);
  }
};

class DeckEditorServerTest : public DeckEditorTest {
 protected:
  KavraEngine::HandlerSet Handlers() const override {
    KavraEngine::HandlerSet set;
    set.push_back(std::make_unique<DeckUpdateHandler>());
    return set;
  }
  // The order matters: the engine has to exist first, then the simulated answers are turned off so
  // that requests leave through the connection, and the connection is made last.
  void SetUp() override {
    DeckEditorTest::SetUp();
    SetSimulatedServer(false);
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  }
  // The reads on the main thread end before the base takes down what they work on.
  void TearDown() override {
    testsupport::EndMainThreadReads();
    DeckEditorTest::TearDown();
  }
  // Taps the card in the collection list and presses the zoom's equip button.
  void Equip(uint32_t id) {
    // The position of the id among the listed cards is also the index of its scroll item, so the
    // lookup depends on both keeping the same order.
    GUICardDeck_CardsEditScroll* list = List();
    const auto& ids = list->Listed();
    const auto at = std::find(ids.begin(), ids.end(), id);
    ASSERT_NE(at, ids.end());
    engine::GameObject* item = list->GetScrollitem(static_cast<int>(at - ids.begin()));
    ASSERT_NE(item, nullptr);
    item->GetComponent<GUICardDeck_CommonCard>()->Controller()->OnClick();
    GUICardDeck_ZoomInventory* zoom = ShownZoom();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->ID(), id);
    zoom->OnEquip();
  }
  testsupport::StandInGameServer server;
};

TEST_F(DeckEditorServerTest, AnEquipTheServerAcceptsMovesTheCardAndARefusalChangesNothing) {
  LoadCards();
  Open();
  // The reply has to be scripted before the tap, or the request could reach a server that has no
  // answer for it. The 0 is the return code, followed by an empty body.
  server.Script(static_cast<int16_t>(Op::CARD_DECK_UPDATE), {{static_cast<int16_t>(Op::CARD_DECK_UPDATE), 0, ""}});
  Equip(4);
  ASSERT_TRUE(server.WaitForMessages(static_cast<int16_t>(Op::CARD_DECK_UPDATE), 1));
  EXPECT_EQ(server.Bodies(static_cast<int16_t>(Op::CARD_DECK_UPDATE)).back(),
            R"({"Id":"d1","Cards":[1,2,4],"Index":0})");
  // The message has reached the server, but the answer takes effect only as the engine steps. The
  // test steps until the deck has grown to three cards.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Deck().size() == 3; }));
  Step(3);
  EXPECT_THAT(Deck(), ElementsAre(1u, 2u, 4u));
  EXPECT_EQ(Panel()->Listed().front(), 4u);
  EXPECT_THAT(List()->Listed(), UnorderedElementsAre(3u, 5u, 6u));
  EXPECT_TRUE(Mgr().Card_Find(4)->HasFlag(ItemSlotFlag::Used));
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_CardZoomInventoryWindow>());
  EXPECT_EQ(Text(Panel()->m_Lables[3]), "3");

  // The server refuses the next one: the box, and both lists and the deck as they were.
  server.Script(static_cast<int16_t>(Op::CARD_DECK_UPDATE), {{static_cast<int16_t>(Op::CARD_DECK_UPDATE), 1, ""}});
  Equip(6);
  // The server counts from the start of the connection, so the second request is awaited as number
  // 2.
  ASSERT_TRUE(server.WaitForMessages(static_cast<int16_t>(Op::CARD_DECK_UPDATE), 2));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !OpenBox().empty(); }));
  EXPECT_EQ(OpenBox(), "서버 오류");
  // Card 6 was in the request but not yet in the deck, so a refusal leaves the deck and both lists
  // on the result of the first equip.
  EXPECT_THAT(Deck(), ElementsAre(1u, 2u, 4u));
  EXPECT_THAT(Panel()->Listed(), UnorderedElementsAre(1u, 2u, 4u));
  EXPECT_THAT(List()->Listed(), UnorderedElementsAre(3u, 5u, 6u));
}

}  // namespace
