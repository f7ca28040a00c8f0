// The card zoom: its contents (effect lines, definition, the shortcut buttons
// a card allows), the checks before an action in their order, the deck
// editor's equip toggle with its checks in order, the selection of the growth
// tabs, and the shortcuts that switch the card menu's tab.

#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "support/StepUntil.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/GUICardDeck_Zoom.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using cardwindowstest::CardWindowsTest;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using eIndex = GUIMenuWindow::eIndex;

// Fixture for the zoom window. It adds its own card and text rows to the shared card data, loads
// eight owned cards and two decks, and offers helpers that open the zoom or the menu and put a
// card in a known state.
class CardZoomTest : public CardWindowsTest {
 protected:
  // The added card 2007009 covers three kinds of effect line: effect 1 with a name, effect 0 with
  // an empty text, and effect 999, which has no row to name it. Each row of Type_UIGameString
  // points by number at its text in Lang_UIString_Kor, so 10210 leads to 12998002. The two tables
  // must be kept in step.
  std::string ExtraSql() const override {
    return R"SQL(
      INSERT INTO "Card" ("ID", "CardDevName", "GroupId", "Job", "CardRare", "CardIllust", "CardLevel", "UsageType",
        "CardFaction", "ConsumeMP", "CardScore", "SpellEffect01", "EffectValue01", "SpellEffect02", "EffectValue02",
        "SpellEffect03", "EffectValue03", "CardDefinition_Lang") VALUES
        (2007009, 'Ill_9', 2007, 1, 3, 2, 9, 1, 1, 1, 10, 1, '불로 10', 0, '', 999, '얼음 5', 12998001);
      INSERT OR REPLACE INTO "Lang_ContentString_Kor" VALUES (12998001, '그림 카드'), (1300001, '공격'),
        (4500002, '마법사');
      INSERT INTO "Type_UIGameString" VALUES
        (10210, 'Card_Multiply_ChoiceCard', '', 12998002, '', 'FFFFFF', 0),
        (10112, 'Card_Inventory_SetFull_PopUp', '', 12998003, '', 'FFFFFF', 0),
        (10922, 'Card_NoMoreThirdPopup', '', 12998004, '', 'FFFFFF', 0),
        (10923, 'Card_OtherJobCardEquip_PopUp', '', 12998005, '', 'FFFFFF', 0),
        (9000136, 'Card_Inventory_Cancel_PopUp', '', 12998006, '', 'FFFFFF', 0);
      INSERT INTO "Lang_UIString_Kor" VALUES (12998002, '같은 등급만'), (12998003, '덱이 가득 찼습니다'),
        (12998004, '세 장까지'), (12998005, '{0} 카드입니다'), (12998006, '모든 덱에서 뺄까요');
    )SQL";
  }
  // Cards: 1 Slash+1, 2 Slash+2, 3 Slash+9, 4 Guard, 5 Myth, 6 Bolt (a Magician's), 7 the
  // illustrated level-9 card, 8 another Slash+1; d1 (the default) holds 1, 2, 3 and 6, d2 holds 4.
  void SetUp() override {
    // The base sets up first, because Load and the later helpers work on what it creates.
    CardWindowsTest::SetUp();
    ASSERT_TRUE(Load({{1, 2001001}, {2, 2001002}, {3, 2001009}, {4, 2002001}, {5, 2003009}, {6, 2005001},
                      {7, 2007009}, {8, 2001001}},
                     {GCardDeck{"d1", {1, 2, 3, 6}}, GCardDeck{"d2", {4}}}, "d1"));
  }
  // Opens the zoom afresh for one card: the old window is closed and given a step before the next
  // is asked for. An id the player doesn't own still opens, with table entry 2001001 in place of
  // the missing card's, which lets a test zoom id 99. The result can be null, so callers assert on
  // it.
  GUICardDeck_ZoomInventory* Zoom(uint32_t id) {
    CloseZoom();
    Step(1);
    const GCardData* card = Mgr().Card_Find(id);
    OpenZoom({GUICardDeck_Zoom::ePos::Right, {}, card ? static_cast<int32_t>(card->EntryID) : int32_t{2001001}, id});
    return ShownZoom();
  }
  // Shows the card menu on a tab and steps the engine until both the menu and its inner window are
  // there. The wait is an EXPECT, so on a timeout the test is marked failed but the menu is still
  // returned.
  GUICardDeck_MainWindow* Menu(eIndex tab) {
    GUICardDeck_MainWindow* menu = mgr->ShowUI<GUICardDeck_MainWindow>(ObjectArray{static_cast<int32_t>(tab)});
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return menu->IsVisible() && menu->m_CurWindow.Get(); }));
    return menu;
  }
  // Puts a card's flags in a known state. 31 is binary 11111, so the five lowest flag bits are
  // cleared before the new ones are set and nothing carries over from an earlier case. The id must
  // belong to an owned card, since the pointer is used at once.
  static void SetFlags(uint32_t id, ItemSlotFlag flags) {
    GCardData* card = Mgr().Card_Find(id);
    card->ClearFlag(static_cast<ItemSlotFlag>(31));
    card->SetFlag(flags);
  }
  // Closes open boxes until none is left. A box with a single button gets that button, any other
  // gets Cancel, so no question is answered with OK and no request starts from here.
  void Dismiss() {
    while (auto* box = boxes->GetOpenBox())
      boxes->Press(box->Box().onlyOkShown ? GMessageBoxButton::OnlyOK : GMessageBoxButton::Cancel);
  }
};

TEST_F(CardZoomTest, TheZoomShowsTheEffectLinesAndOnlyTheShortcutsTheCardAllows) {
  struct Case {
    uint32_t id;
    bool enchant, synthesis, awaken;
  };
  // Card 1 is below the top level and can only be enchanted. Cards 3 and 7 offer synthesis, but
  // only 3 also offers awakening, and 5 offers none of the three.
  for (const Case& c : {Case{1, true, false, false}, Case{3, false, true, true}, Case{5, false, false, false},
                        Case{7, false, true, false}}) {
    SCOPED_TRACE(c.id);
    GUICardDeck_ZoomInventory* zoom = Zoom(c.id);
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->m_Enchant->activeSelf(), c.enchant);
    EXPECT_EQ(zoom->m_Synthesis->activeSelf(), c.synthesis);
    EXPECT_EQ(zoom->m_Awaken->activeSelf(), c.awaken);
  }
  // The illustrated card: a line with its effect's name, a hidden line, a line whose effect has no row.
  GUICardDeck_ZoomInventory* zoom = Zoom(7);
  // A line is the effect's name, a space and the value text. For effect 999 the name is empty but
  // the space stays, so the third line begins with a blank.
  EXPECT_EQ(zoom->m_Scripts[0]->GetText(), "공격 불로 10");
  EXPECT_FALSE(zoom->m_Scripts[1]->gameObject()->activeSelf());
  EXPECT_EQ(zoom->m_Scripts[2]->GetText(), " 얼음 5");
  EXPECT_EQ(zoom->m_Definition->GetText(), "그림 카드");
  EXPECT_EQ(zoom->BaseData()->GetID(), 7u);
}

TEST_F(CardZoomTest, TheChecksBeforeAnActionAnswerTheFirstThatApplies) {
  using F = ItemSlotFlag;
  // With every check asked for, the answer shows which one comes first. One case below passes a
  // narrower set to show that an unasked flag is ignored.
  const F all = F::NotAvaliable | F::Protected | F::Used;
  struct Case {
    const char* what;
    uint32_t id;
    // No value stands for a menu that isn't loaded, which is different from any tab number.
    std::optional<int32_t> tab;
    std::vector<uint32_t> selected;
    F state;
    F checks;
    bool isEnchant;
    bool passes;
    const char* box;
    const char* log;
  };
  // Several cases meet two conditions at once to pin the order. Card 5 is Protected while card 4
  // of another rarity is selected, and the rarity text appears, so rarity is checked before
  // protection. Card 4 is Protected and sits in d2, and the unprotect question comes before the
  // deck one. With isEnchant set, the same card in d2 passes without a question.
  const Case cases[] = {
      {"a card not owned", 99, 3, {}, F::None, all, false, false, "", ""},
      {"the menu not loaded", 5, std::nullopt, {}, F::None, all, false, false, "", "Where is Main?"},
      {"synthesis with a selected card gone", 5, 3, {77}, F::None, all, false, false, "", "Select card is wrong"},
      {"synthesis with another rarity selected", 5, 3, {4}, F::Protected, all, false, false, "같은 등급만", ""},
      {"not available in enchant", 5, 1, {}, F::NotAvaliable | F::Protected, all, false, false, "강화할 수 없습니다", ""},
      {"not available in sell", 5, 6, {}, F::NotAvaliable, all, false, false, "", ""},
      {"not available, not checked", 5, 6, {}, F::NotAvaliable, F::Protected, false, true, "", ""},
      {"protected before in a deck", 4, 6, {}, F::Protected, all, false, false, "보호를 해제할까요", ""},
      {"in a deck", 4, 6, {}, F::None, all, false, false, "덱에서 뺄까요", ""},
      {"in a deck, for the enchant tab", 4, 6, {}, F::None, all, true, true, "", ""},
      {"a plain card", 5, 3, {5}, F::None, all, false, true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dismiss();
    SetMenuTab(c.tab);
    GUICardDeck_ZoomInventory* zoom = Zoom(c.id);
    ASSERT_NE(zoom, nullptr);
    // The selection outlives a case, so it is emptied first. The limit is set before the cards are
    // added, to leave them room.
    Mgr().Card_ClearSelected();
    Mgr().Card_SetSelectMax(6);
    for (uint32_t id : c.selected) Mgr().Card_AddSelected(id);
    // Id 99 has no owned card, and SetFlags would use a null pointer for it. The flags change
    // after the zoom is open, so the check has to read them from the card when it is called.
    if (Mgr().Card_Find(c.id)) SetFlags(c.id, c.state);
    // The mark is taken after the preparations, so a warning they log can't satisfy the case.
    const size_t mark = Mark();
    EXPECT_EQ(zoom->ChkCardState(c.checks, c.isEnchant), c.passes);
    EXPECT_EQ(OpenBox(), c.box);
    if (*c.log) { EXPECT_TRUE(WarnedSince(mark, c.log)); }
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(CardZoomTest, EquipChecksTheDeckLimitTheCardTheJobAndTheGroupInThatOrder) {
  struct Case {
    const char* what;
    std::vector<uint32_t> deck;
    uint32_t id;
    ItemSlotFlag extra;
    const char* box;
    const char* sent;  // the deck sent; empty: nothing
  };
  // Six cards fill the deck. Card 8 would also be a fourth of its group in the first case, yet the
  // full-deck box answers, so the limit comes before the group. Card 4 is already inside a full
  // deck and goes out, leaving 1,2,3,5,7. Another job's card is refused in both directions, even
  // when it is in the deck.
  const Case cases[] = {
      {"full, a card outside", {1, 2, 3, 4, 5, 7}, 8, ItemSlotFlag::None, "덱이 가득 찼습니다", ""},
      {"full, a card inside goes out", {1, 2, 3, 4, 5, 7}, 4, ItemSlotFlag::None, "", R"("Cards":[1,2,3,5,7])"},
      {"another job's card", {1, 2}, 6, ItemSlotFlag::None, "마법사 카드입니다", ""},
      {"another job's card also stays in", {1, 6}, 6, ItemSlotFlag::None, "마법사 카드입니다", ""},
      {"cannot join the deck", {1, 2}, 8, ItemSlotFlag::NAEquip, "세 장까지", ""},
      {"a fourth of its group, not marked", {1, 2, 3}, 8, ItemSlotFlag::None, "", ""},
      {"a card that may join", {1, 2}, 4, ItemSlotFlag::None, "", R"("Cards":[1,2,4])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dismiss();
    // A case that sends a deck never hands in an answer, so the card request is reset before the
    // next case asks.
    Mgr().Card_PacketClear();
    Mgr().Deck_GetDefault()->UpdateCards(c.deck);
    GUICardDeck_ZoomInventory* zoom = Zoom(c.id);
    ASSERT_NE(zoom, nullptr);
    SetFlags(c.id, c.extra);
    zoom->OnEquip();
    EXPECT_EQ(OpenBox(), c.box);
    const std::vector<std::string> sent = Sent();
    if (*c.sent) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_THAT(sent[0], ::testing::HasSubstr(c.sent));
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
  // A table card has no owned card to equip.
  CloseZoom();
  // Owned id 0 with a table entry opens a card that is merely displayed.
  OpenZoom({GUICardDeck_Zoom::ePos::Left, {}, 2001001, 0});
  GUICardDeck_ZoomInventory* zoom = ShownZoom();
  ASSERT_NE(zoom, nullptr);
  EXPECT_TRUE(zoom->IsJustShow() || zoom->ID() == 0);
  // One card keeps the deck well below its limit, so the full-deck box can't answer before the
  // missing card does.
  Mgr().Deck_GetDefault()->Cards = {1};
  const size_t mark = Mark();
  zoom->OnEquip();
  EXPECT_TRUE(WarnedSince(mark, "Wrong card in deck"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CardZoomTest, AShortcutAsksToUnprotectAndToClearFromTheDecksThenOpensTheTabWithTheCard) {
  GUICardDeck_MainWindow* menu = Menu(eIndex::First);
  SetFlags(3, ItemSlotFlag::Protected | ItemSlotFlag::Used);
  GUICardDeck_ZoomInventory* zoom = Zoom(3);
  // One press starts a chain: each accepted answer runs the checks again and brings up the next
  // question, until nothing stands in the way and the tab opens. The answers are handed in by hand
  // below, in the order of the requests.
  zoom->OnAwaken();
  EXPECT_EQ(OpenBox(), "보호를 해제할까요");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  EXPECT_THAT(Sent(), ElementsAre(StartsWith("CARD_PROTECT")));
  ASSERT_TRUE(Mgr().Card_RecvProtected(0));
  EXPECT_EQ(OpenBox(), "덱에서 뺄까요");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  // Reading the sent requests also empties them, which is why the earlier CARD_PROTECT isn't in
  // this list.
  EXPECT_THAT(Sent(), ElementsAre(StartsWith("CARD_DECK_CLEAR_CARD")));
  ASSERT_TRUE(Mgr().Deck_RecvClearCardInDeck(0));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_AwakenWindow>(); }));
  EXPECT_EQ(menu->ShowIndex(), eIndex::Third);
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_CardZoomInventoryWindow>());
  EXPECT_THAT(Mgr().Card_GetSelectedCards(), ElementsAre(3u));

  // Enchant: a level-9 card arrives unselected, a lower one selected.
  struct Case {
    uint32_t id;
    std::vector<uint32_t> selected;
  };
  for (const Case& c : {Case{3, {}}, Case{4, {4}}}) {
    SCOPED_TRACE(c.id);
    // Card 4 is still in d2, but no question about the deck comes up, since the way to the enchant
    // tab skips that check.
    Zoom(c.id)->OnEnchant();
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_CardEnchantWindow>(); }));
    Step(2);
    EXPECT_EQ(Mgr().Card_GetSelectedCards(), c.selected);
    menu->MenuSwap(eIndex::First);
    Step(2);
  }
}

// On tab 6 a full selection is answered with a box and keeps card 5 instead of trading it for card
// 7. The limit of one makes a single selected card enough to fill it.
TEST_F(CardZoomTest, SelectingForAGrowthTabSwapsTheFirstOnlyForSwappingSlots) {
  SetMenuTab(6);
  Mgr().Card_SetSelectMax(1);
  Mgr().Card_AddSelected(5);
  SetFlags(7, ItemSlotFlag::None);
  Zoom(7)->OnSelect();  // the card is in no deck; the selection is full
  EXPECT_EQ(OpenBox(), "슬롯이 가득 찼습니다");
  EXPECT_THAT(Mgr().Card_GetSelectedCards(), ElementsAre(5u));
  Dismiss();
  // Selecting a selected card takes it out and closes the zoom.
  Zoom(5)->OnSelect();
  EXPECT_TRUE(Mgr().Card_GetSelectedCards().empty());
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_CardZoomInventoryWindow>());
}

}  // namespace
