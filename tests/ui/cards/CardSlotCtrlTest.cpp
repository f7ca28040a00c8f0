// The touch controls of list cards: the flags, zoom side and mark switch of
// each slot type, what a tap does in the multi-select tabs (the first of not
// available, cannot equip, protected, in a deck that applies), the selection
// with and without swapping, the protect and deck-clear questions with their
// requests and answers, and the deck-editor and card-making controls.

#include <gmock/gmock.h>

#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICard_CreateCtrl.h"
#include "ui/cards/GUICard_EditCtrl.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/cards/CardWindowsTest.h"

namespace {

using cardwindowstest::CardWindowsTest;
using eType = GUICard_SlotCtrl::eType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Builds single list cards of any slot type and taps them through their controllers, without a
// real list around them. Card 3 is the one that sits in deck d1; cards 1 and 2 are in none. The
// two counters tell the click callback and the update callback apart.
class CardSlotCtrlTest : public CardWindowsTest {
 protected:
  void SetUp() override {
    CardWindowsTest::SetUp();
    ASSERT_TRUE(Load({{1, 2001001}, {2, 2002001}, {3, 2006001}}, {GCardDeck{"d1", {3}}}, "d1"));
    // Sent() hands over the requests so far and empties the record, so each test starts with none
    // left from loading.
    Sent();
  }
  // A list card of the type showing owned card `id`; `updates` counts the
  // update callback.
  GUICardDeck_CommonCard* Card(eType type, uint32_t id) {
    engine::GameObject* go = mgr->AllocRecycleUI("Card_CardEdit", mgr->RootVisible());
    auto* card = go ? go->GetComponent<GUICardDeck_CommonCard>() : nullptr;
    if (!card) return nullptr;
    // Initialize comes first because it provides the controller for the type, on which the update
    // callback is then set. The card's data follows last, so callers reset the counters when they
    // count from a certain point.
    card->Initialize(type, nullptr, nullptr, [this] { ++clicks; }, {}, {1, 1, 1}, true);
    card->Controller()->SetMyUpdate([this] { ++updates; });
    card->SetUIFromID(id, true, false);
    return card;
  }
  static void Tap(GUICardDeck_CommonCard* card) { card->Controller()->OnClick(); }
  std::vector<uint32_t> Selected() { return Mgr().Card_GetSelectedCards(); }
  // Selecting by tap needs both the growth window on screen and a menu tab; without them a tap
  // opens the zoom instead.
  void InSellTab() {
    ShowShown<GUICardDeck_ExtractDarkStoneWindow>();
    SetMenuTab(5);
  }
  bool Press(GMessageBoxButton button) { return boxes->Press(button); }

  int clicks = 0;
  int updates = 0;
};

// One table checks the static answers for a type and the controller a real card of that type gets,
// so the two cannot drift apart.
TEST_F(CardSlotCtrlTest, EachSlotTypeHasItsFlagsZoomSideAndMarkSwitch) {
  constexpr UISlotFlag M = UISlotFlag::BaseMovement, C = UISlotFlag::ClickHitable, S = UISlotFlag::SelectShow,
                       Q = UISlotFlag::MessageShow, W = UISlotFlag::Swap;
  using Pos = GUICard_SlotCtrl::eZoomPos;
  struct Case {
    eType type;
    std::optional<UISlotFlag> flags;
    Pos zoom;
    bool statesOff;
  };
  const Case cases[] = {
      {eType::None, std::nullopt, Pos::None, false},
      {eType::Common, M | C | S | Q, Pos::Right, false},
      {eType::Edit, M | C, Pos::Right, false},
      {eType::Inventory, M | C, Pos::Left, true},
      {eType::Enchant, M | C | S | W, Pos::Right, false},
      {eType::SelectedOnly, M | C, Pos::Left, true},
      {eType::OnlyShow, UISlotFlag::None, Pos::Left, true},
      {eType::OnlyShowbyMDB, M | C, Pos::None, false},
      {eType::CommonSwap, M | C | S | Q | W, Pos::Right, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(GUICard_SlotCtrl::FlagsOf(c.type), c.flags);
    EXPECT_EQ(GUICard_SlotCtrl::ZoomPosOf(c.type), c.zoom);
    // None has no flags, so reading *c.flags below would access an empty optional; only the two
    // static answers are checked for it.
    if (c.type == eType::None) continue;
    GUICardDeck_CommonCard* card = Card(c.type, 1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Controller()->SlotType(), *c.flags);
    EXPECT_EQ(card->Controller()->IsStateOff(), c.statesOff);
    const bool edit = c.type == eType::Edit || c.type == eType::Inventory;
    const bool create = c.type == eType::OnlyShowbyMDB;
    EXPECT_EQ(dynamic_cast<GUICard_EditCtrl*>(card->Controller()) != nullptr, edit);
    EXPECT_EQ(dynamic_cast<GUICard_CreateCtrl*>(card->Controller()) != nullptr, create);
  }
  // A type outside 1..8 keeps the flags there are.
  GUICardDeck_CommonCard* card = Card(eType::Enchant, 1);
  card->Controller()->Initialize(static_cast<eType>(12), card, {}, {}, {});
  // These are the flags Enchant set when the card was built; the unknown type 12 neither clears
  // nor replaces them.
  EXPECT_EQ(card->Controller()->SlotType(), M | C | S | W);
}

// Most cases set more than one condition or change the tab, and the expected box shows which
// condition won. The first case carries three flags and still gets the enchant tab's message, so
// "not available" is looked at before the other two.
TEST_F(CardSlotCtrlTest, ATapInTheSellTabAnswersTheFirstStateThatApplies) {
  InSellTab();
  struct Case {
    const char* what;
    eType type;
    ItemSlotFlag flags;
    std::optional<int32_t> tab;
    const char* box;  // the message shown, "" for none
    bool selects;
  };
  const Case cases[] = {
      {"not available in the enchant tab", eType::Common,
       ItemSlotFlag::NotAvaliable | ItemSlotFlag::NAEquip | ItemSlotFlag::Protected, 1, "강화할 수 없습니다", false},
      {"not available in the awaken tab", eType::Common, ItemSlotFlag::NotAvaliable, 2, "각성할 수 없습니다", false},
      {"not available in the synthesis tab", eType::Common, ItemSlotFlag::NotAvaliable, 3, "합성할 수 없습니다",
       false},
      {"not available in the sell tab", eType::Common, ItemSlotFlag::NotAvaliable, 6, "", false},
      {"not available without the menu", eType::Common, ItemSlotFlag::NotAvaliable, std::nullopt, "", false},
      {"cannot equip, before protected", eType::Common, ItemSlotFlag::NAEquip | ItemSlotFlag::Protected, 6, "",
       false},
      {"protected, before in a deck", eType::Common, ItemSlotFlag::Protected | ItemSlotFlag::Used, 6,
       "보호를 해제할까요", false},
      {"in a deck", eType::Common, ItemSlotFlag::Used, 6, "덱에서 뺄까요", false},
      {"protected without questions", eType::Enchant, ItemSlotFlag::Protected | ItemSlotFlag::Used, 6, "", true},
      {"a plain card", eType::Common, ItemSlotFlag::None, 6, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mgr().Card_ClearSelected();
    Mgr().Card_SetSelectMax(6);
    // A box left open by the previous case would be read as this case's answer.
    if (auto* box = boxes->GetOpenBox()) box->CloseWindow();
    SetMenuTab(c.tab);
    GUICardDeck_CommonCard* card = Card(c.type, 1);
    GCardData* data = Mgr().Card_Find(1);
    // The cases share card 1's data, so the low five flag bits are cleared before the new ones are
    // set. The flags change after the card was built, which means the tap has to read them from
    // the data at that moment.
    data->ClearFlag(static_cast<ItemSlotFlag>(31));
    data->SetFlag(c.flags);
    clicks = updates = 0;
    const size_t mark = Mark();
    Tap(card);
    EXPECT_EQ(OpenBox(), c.box);
    EXPECT_EQ(Selected().size(), c.selects ? 1u : 0u);
    // The click callback belongs to a successful selection; a tap that ends in a message or in
    // nothing does not run it.
    EXPECT_EQ(clicks, c.selects ? 1 : 0);
    if (!c.tab) { EXPECT_TRUE(WarnedSince(mark, "Where is Main?")); }
  }
  // A second tap takes the card out again; both refresh through the update callback.
  GUICardDeck_CommonCard* card = Card(eType::Common, 2);
  Mgr().Card_ClearSelected();
  updates = 0;
  Tap(card);
  Tap(card);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(updates, 4);  // the toggle's and the refresh's, per tap
}

// With a limit of one and card 2 selected, tapping card 1 as Common brings the full-slot message
// and keeps card 2, while the same tap as Enchant, which has the Swap flag, puts card 1 in its
// place.
TEST_F(CardSlotCtrlTest, AFullSelectionSwapsOnlyForSwappingTypes) {
  InSellTab();
  Mgr().Card_SetSelectMax(1);
  Mgr().Card_AddSelected(2);
  Tap(Card(eType::Common, 1));
  EXPECT_EQ(OpenBox(), "슬롯이 가득 찼습니다");
  EXPECT_THAT(Selected(), ElementsAre(2u));
  // The message has to go first, or the check for no open box after the second tap would see this
  // one.
  boxes->GetOpenBox()->CloseWindow();

  Tap(Card(eType::Enchant, 1));
  EXPECT_EQ(OpenBox(), "");
  EXPECT_THAT(Selected(), ElementsAre(1u));
}

// Follows both questions for card 3 in their order: the tap asks about protection, the successful
// answer to that request asks about the deck, and only then is the deck request sent. Each
// confirmed box must produce exactly one request.
TEST_F(CardSlotCtrlTest, AProtectedCardInADeckIsUnprotectedThenClearedFromTheDecks) {
  InSellTab();
  Mgr().UI_SearchUsedCards();  // as the sell list marks its cards
  Mgr().Card_Find(3)->SetFlag(ItemSlotFlag::Protected);
  GUICardDeck_CommonCard* card = Card(eType::Common, 3);
  Tap(card);
  EXPECT_EQ(OpenBox(), "보호를 해제할까요");
  ASSERT_TRUE(Press(GMessageBoxButton::OK));
  EXPECT_THAT(Sent(), ElementsAre(HasSubstr("CARD_PROTECT")));
  // 0 is the success answer. It is fed in by hand here and leads on to the deck question without
  // another tap.
  ASSERT_TRUE(Mgr().Card_RecvProtected(0));
  EXPECT_EQ(OpenBox(), "덱에서 뺄까요");  // the card was in a deck when the request went
  ASSERT_TRUE(Press(GMessageBoxButton::OK));
  EXPECT_THAT(Sent(), ElementsAre(HasSubstr("CARD_DECK_CLEAR_CARD")));
  updates = 0;
  ASSERT_TRUE(Mgr().Deck_RecvClearCardInDeck(0));
  EXPECT_EQ(updates, 1);
  // Clearing the questions does not select the card; the user has to tap it again.
  EXPECT_TRUE(Selected().empty());

  // A refused answer shows the server error.
  Mgr().Card_Find(2)->SetFlag(ItemSlotFlag::Protected);
  Tap(Card(eType::Common, 2));
  ASSERT_TRUE(Press(GMessageBoxButton::OK));
  Sent();
  // Any other result than 0 stands for a refusal here: 7 brings up the server error. Card 2 is in
  // no deck, so no deck question could take its place.
  Mgr().Card_RecvProtected(7);
  EXPECT_EQ(OpenBox(), "서버 오류");
}

// No growth tab is open for the first part, so a tap shows the card in detail instead of selecting
// it. OnlyShow has no click flag, which is why nothing opens for it.
TEST_F(CardSlotCtrlTest, ATapElsewhereOpensTheZoomOnTheTypesSide) {
  struct Case {
    eType type;
    int32_t side;  // -1: nothing opens
  };
  for (const Case& c : {Case{eType::Common, 1}, Case{eType::Edit, 1}, Case{eType::Inventory, 0},
                        Case{eType::SelectedOnly, 0}, Case{eType::CommonSwap, 1}, Case{eType::OnlyShow, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Closes the zoom of the round before; otherwise the round that expects none would find the
    // old one.
    CloseZoom();
    GUICardDeck_CommonCard* card = Card(c.type, 1);
    Tap(card);
    GUICardDeck_ZoomInventory* zoom = ShownZoom();
    if (c.side < 0) {
      EXPECT_EQ(zoom, nullptr);
      continue;
    }
    ASSERT_NE(zoom, nullptr);
    // 1 is the right side and 0 the left, in step with the zoom sides listed for the same types in
    // the flags test.
    EXPECT_EQ(static_cast<int32_t>(zoom->PosType()), c.side);
    EXPECT_EQ(zoom->ID(), 1u);
    EXPECT_EQ(Mgr().Card_GetLastSelected(), 1u);
  }
  // In the dark-stone tab the deck editor's cards still open the zoom; a card no longer owned does nothing.
  InSellTab();
  CloseZoom();
  Tap(Card(eType::Inventory, 1));
  EXPECT_NE(ShownZoom(), nullptr);
  GUICardDeck_CommonCard* gone = Card(eType::Edit, 2);
  // The card is built while it is still owned and its data removed afterwards, so the tap meets an
  // id that no longer leads to anything.
  Mgr().Card_Remove(2u);
  CloseZoom();
  Tap(gone);
  EXPECT_EQ(ShownZoom(), nullptr);
}

// The card is set up by hand because it comes from the card table and not from the owned cards,
// which is what the Card helper shows. It is therefore known by its table id 2001001, and the
// making page is asked for that id.
TEST_F(CardSlotCtrlTest, ACardMakingCardOpensTheMakingPageWithoutTheClickCallback) {
  engine::GameObject* go = mgr->AllocRecycleUI("Card_CardEdit", mgr->RootVisible());
  auto* card = go->GetComponent<GUICardDeck_CommonCard>();
  card->Initialize(eType::OnlyShowbyMDB, nullptr, nullptr, [this] { ++clicks; }, {}, {1, 1, 1}, true);
  card->SetUIFromDBC(DBC_Card::GetById(2001001), false);
  Tap(card);
  EXPECT_EQ(ReadyCard(), 0);  // no card maker open
  OpenCardMaker();
  Tap(card);
  EXPECT_EQ(ReadyCard(), 2001001);
  // Neither tap ran the callback, although it was passed to Initialize: this slot type handles the
  // tap by itself.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
