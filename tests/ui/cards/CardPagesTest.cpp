// The paged card list, the growth tabs' frame (the carried-over card, the
// selection limit and list rules of each tab), the card-making rows and
// their scroller, and the deck selector with the confirm control.

#include <gmock/gmock.h>

#include <memory>

#include "engine/GameObject.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItemMgr.h"
#include "support/StepUntil.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICardDeck_CardsListPage.h"
#include "ui/cards/GUICardDeck_CardsListScroll.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/cards/GUICard_ScrollSlotBase.h"
#include "ui/cards/GUICard_Scroller.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/cards/GUICard_SupplierbyScroll.h"
#include "ui/cards/GUISlotCardSorter.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using cardwindowstest::CardWindowsTest;
using ::testing::ElementsAre;
using eIndex = GUIMenuWindow::eIndex;

// Sets up the card screens on top of CardWindowsTest with a fixed set of seven owned cards and
// three decks. A test shows a window or allocates a small prefab of its own, drives it through its
// methods or through Mgr(), steps frames where the result needs them, and then reads labels, lists
// and flags. DeckSelectorTest derives from this fixture, so changing the loaded cards or decks
// also moves the numbers expected there.
class CardPagesTest : public CardWindowsTest {
 protected:
  // The three string rows point to their texts by id, for example 9000143 to 12999002, and the {0}
  // and {1} places are what the label checks see filled in. The two making rows are broken on
  // purpose: 21 names card 2999999 and 22 names item 10999, and the making-row test expects a
  // warning for each of these ids.
  std::string ExtraSql() const override {
    return R"SQL(
      INSERT INTO "Type_UIGameString" VALUES
        (9000124, 'Card_DeckEdit_SelectedCount', '', 12999001, '', 'FFFFFF', 0),
        (9000143, 'Card_ExtractHoly_CardCount', '', 12999002, '', 'FFFFFF', 0),
        (90217, 'EntryStage_EntryPopUp_CardValue', '', 12999003, '', 'FFFFFF', 0);
      INSERT INTO "Lang_UIString_Kor" VALUES (12999001, '{0}장 골랐습니다'), (12999002, '카드 {0}장'),
        (12999003, '{0}장 {1}점');
      INSERT INTO "Card_Making" VALUES (21, 1, 1, 2999999, 10040, 10, 1000), (22, 1, 1, 2001001, 10999, 10, 1000);
    )SQL";
  }
  // The base set-up runs first because Load works on the environment it creates. Later checks lean
  // on these exact values: seven cards give the total of 7, d1 holds two cards, d2 is empty and
  // must refuse taps, d3 is the other deck that can be chosen, and "d1" is the default. A failed
  // Load ends the test before its body runs.
  void SetUp() override {
    CardWindowsTest::SetUp();
    ASSERT_TRUE(Load({{1, 2001001}, {2, 2001002}, {3, 2001009}, {4, 2002001}, {5, 2003009}, {6, 2006001},
                      {7, 2006002}},
                     {GCardDeck{"d1", {1, 4}}, GCardDeck{"d2", {}}, GCardDeck{"d3", {6}}}, "d1"));
  }
  // Shows a window and hands it back once it can be read: frames run until it reports itself
  // visible, then two more pass. A window that never appears is recorded as a failure, but the
  // pointer is still returned, so the test goes on.
  template <class T>
  T* ShowWindow(ObjectArray params = {}) {
    T* wnd = mgr->ShowUI<T>(std::move(params));
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd;
  }
};

// Seven cards are owned but a page has six slots, so the total label has to come from the owned
// cards and not from the filled slots. The selected label starts hidden and appears through
// On_Option.
TEST_F(CardPagesTest, ThePagedListCountsSelectedAndOwnedCardsAndItsBackKeyClosesIt) {
  auto* wnd = ShowWindow<GUICardDeck_CardsListPageWindow>({std::string("no slot type")});
  GUICardDeck_CardsListPage* page = wnd->Script();
  ASSERT_NE(page, nullptr);
  // Without a slot type the six cards carry no touch control.
  const auto& slots = page->m_Supplier->Slots();
  // Fatal on purpose: the loop below would pass without checking anything if the page had no
  // slots.
  ASSERT_EQ(slots.size(), 6u);
  for (const auto& card : slots) EXPECT_EQ(card->Controller(), nullptr);
  EXPECT_FALSE(page->m_SelectedCardsCountLabel->gameObject()->activeSelf());
  EXPECT_EQ(page->m_TotalCardsCountLabel->GetText(), "카드 7장");
  // Nothing is selected in this test, so the 2 expected in the label below matches the limit set
  // here.
  Mgr().Card_SetSelectMax(2);
  page->On_Option();
  EXPECT_TRUE(page->m_SelectedCardsCountLabel->gameObject()->activeSelf());
  EXPECT_EQ(page->m_SelectedCardsCountLabel->GetText(), "2장 골랐습니다");
  // Closing through the manager's back key takes effect over frames, hence the two steps before
  // visibility is read.
  mgr->Back();
  Step(2);
  EXPECT_FALSE(wnd->IsVisible());
}

// Each round dirties the shared selection first and then swaps the tab, so the checks see what the
// swap itself did to the limit, the selection and the list's supplier. The last part takes the
// other way into a tab, with a card carried over.
TEST_F(CardPagesTest, EachGrowthTabSetsItsLimitAndListRulesAndStartsFromTheCarriedCardOnly) {
  GUICardDeck_MainWindow* menu = ShowWindow<GUICardDeck_MainWindow>({int32_t{1}});
  struct Case {
    eIndex tab;
    int32_t limit;
    TypeScollReset refresh;
    bool except;
  };
  // The first three tabs reset the list to the top on a refresh and set the sorter's except flag;
  // Seventh differs in both and takes six cards. The limit of Fourth is two, that of the other two
  // is one.
  const Case cases[] = {
      {eIndex::Second, 1, TypeScollReset::Top, true},
      {eIndex::Third, 1, TypeScollReset::Top, true},
      {eIndex::Fourth, 2, TypeScollReset::Top, true},
      {eIndex::Seventh, 6, TypeScollReset::Stay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    Mgr().Card_SetSelectMax(6);
    // Card 7 is selected so that the empty selection expected after the swap proves something;
    // without it that check would pass even if the tab cleared nothing. The limit is raised before
    // it so that there is room for the card.
    Mgr().Card_AddSelected(7);
    menu->MenuSwap(c.tab);
    Step(3);
    EXPECT_EQ(Mgr().Card_GetSelectedMaxCount(), c.limit);
    EXPECT_TRUE(Mgr().Card_GetSelectedCards().empty());  // a tab opened from the menu starts empty
    // Looked up again after each swap, so the checks do not depend on a pointer taken under the
    // previous tab.
    GUICardDeck_CardsEditScroll* list = mgr->GetUI<GUICardDeck_CardsListScrollWindow>()->GetScript();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_Supplier->ScrollRefreshType(), c.refresh);
    EXPECT_EQ(list->m_Supplier->m_Sorter->ExceptSelectView(), c.except);
    EXPECT_TRUE(mgr->IsVisible<GUICardDeck_CardsListScrollWindow>());
  }
  // A card detail's shortcut carries its card into the next tab.
  Mgr().Card_SetLastSelected(2);
  // The id and this flag work as a pair and are used up by one swap. With card 2 and the flag set,
  // Seventh starts with card 2 selected; afterwards the flag is false and the id is 0, so nothing
  // is left to carry into a later tab.
  Mgr().Card_SetLastAlive(true);
  menu->MenuSwap(eIndex::Seventh);
  Step(3);
  EXPECT_THAT(Mgr().Card_GetSelectedCards(), ElementsAre(2u));
  EXPECT_FALSE(Mgr().Card_GetLastAlive());
  EXPECT_EQ(Mgr().Card_GetLastSelected(), 0u);
}

// One list window goes through four steps in turn: the synthesis filter, the fallback for a bad
// category, a refused duplicate, and a card removed and added again. Each step starts from what
// the one before left, so their order matters.
TEST_F(CardPagesTest, TheGrowthListsFilterSortAndResetThemselvesAndKeepTheSorterInStep) {
  ShowWindow<GUICardDeck_MainWindow>({int32_t{3}});
  GUICardDeck_CardsEditScroll* list = mgr->GetUI<GUICardDeck_CardsListScrollWindow>()->GetScript();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->WndType(), GUICardDeck_CardsEditScroll::eType::Synthesis);
  EXPECT_TRUE(list->m_Synthesis->activeSelf());
  EXPECT_FALSE(list->m_AddCtrlObj->activeSelf());
  // The synthesis filter sorts for a partner when exactly one card is picked.
  struct Case {
    std::vector<uint32_t> selected;
    int32_t sort;
  };
  // Selecting none gives sort 2, one card gives 3, and two cards give 2 again, so the partner sort
  // depends on exactly one card and not on at least one. Switching the filter off brings the sort
  // back to 0 in all three rounds.
  for (const Case& c : {Case{{}, 2}, Case{{3}, 3}, Case{{3, 2}, 2}}) {
    SCOPED_TRACE(c.selected.size());
    Mgr().Card_ClearSelected();
    for (uint32_t id : c.selected) Mgr().Card_AddSelected(id);
    list->OnSynthesis();
    EXPECT_TRUE(list->ActiveSynthesis());
    EXPECT_TRUE(list->m_SynthesisCheck->activeSelf());
    EXPECT_EQ(list->m_Sorttype, c.sort);
    // OnSynthesis is a toggle. This second call leaves the filter off for the next round; without
    // it the next round's first call would switch it off instead of on.
    list->OnSynthesis();
    EXPECT_FALSE(list->m_SynthesisCheck->activeSelf());
    EXPECT_EQ(list->m_Sorttype, 0);
  }
  // A category outside the tabs falls back to the first tab.
  list->m_Category = static_cast<GUISlotCardSorter::eCategory>(7);
  // The mark is taken right before the reset, so the warning looked for below must come from this
  // call and not from the rounds above.
  const size_t mark = Mark();
  list->ResetData();
  EXPECT_TRUE(WarnedSince(mark, "Wrong Idx"));
  EXPECT_EQ(list->CurIdx(), 0);
  // A card the list holds already is not added twice.
  Mgr().Card_ClearSelected();
  list->ResetData();
  // Kept as a separate copy, because the list itself changes below and is compared with this state
  // twice.
  const std::vector<uint32_t> before = list->Listed();
  // front() on an empty vector is undefined, so the test stops here if the list came out empty.
  ASSERT_FALSE(before.empty());
  EXPECT_FALSE(list->AddCard(before.front(), true));
  EXPECT_EQ(list->Listed(), before);
  list->RemoveCard(before.front());
  // The card removed was the first one, and the list must equal the earlier copy again, so adding
  // with true puts a card at the head rather than at the end.
  EXPECT_TRUE(list->AddCard(before.front(), true));
  EXPECT_EQ(list->Listed(), before);
}

// Drives a making list with one good recipe and three broken ones, then works on the good row
// alone: its texts and gauge, its icon across OnFree, and its tap.
TEST_F(CardPagesTest, ACardMakingRowShowsTheCardItsMaterialAndTheOwnedAgainstTheRequiredCount) {
  // Each "$ref" number names the component or object with the same "id" in this text: 1 and 2 are
  // the two texts, 3 the gauge with its bar 4, 5 and 6 the places for the card and the material.
  // The full width of 200 is what the gauge check below is computed from.
  Put("UI/Test_MakingRow.prefab", R"({"root": {"name": "MakingRow", "components": [
      {"type": "Widget", "fields": {"width": 300, "height": 100}},
      {"type": "GUICardDeck_CardCreateScrollItem", "fields": {"m_MaterialName": {"$ref": 1}, "m_Count": {"$ref": 2},
        "m_Gage": {"$ref": 3}, "m_Dummy": {"$ref": 5}, "m_RewardDummy": {"$ref": 6}}}],
    "children": [
      {"name": "Name", "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": 1}]},
      {"name": "Count", "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": 2}]},
      {"name": "Gage", "components": [{"type": "GUIGageBase", "id": 3, "fields": {"m_SprGage": {"$ref": 4}, "m_WidgetGage": {"$ref": 4},
        "FullWidthSize": 200}}], "children": [{"name": "Bar", "components": [{"type": "Sprite", "id": 4,
        "fields": {"width": 200, "height": 10}}]}]},
      {"name": "Card", "id": 5}, {"name": "Material", "id": 6}]}})");
  // The scroll view creates its rows from the path "UI/Test_MakingRow", so that path must match
  // the prefab put just above.
  Put("UI/Test_MakingList.prefab", R"({"root": {"name": "MakingList", "components": [
      {"type": "Panel", "fields": {"clipping": "SoftClip", "baseClipRegion": [0, 0, 600, 500]}},
      {"type": "ScrollView", "fields": {"movement": "Vertical", "dragEffect": "None"}},
      {"type": "GUIScrollView", "id": 1, "fields": {"m_Wrap": {"$ref": 2},
        "m_ScrollViewItem": {"m_strPrefabPath": "UI/Test_MakingRow"}}},
      {"type": "GUICard_ScrollerbyTable", "id": 3, "fields": {"m_Scroll": {"$ref": 1}}}],
    "children": [{"name": "Wrap", "components": [{"type": "WrapContent", "id": 2}]}]}})");
  auto bag = std::make_shared<GItemData>();
  bag->TableId = 10040;
  bag->StackCount = 7;
  bag->Slot = 1;
  // The item must be in the bag before the list is filled, since the row's owned count of 7 comes
  // from it.
  GItemMgr::Get()->CreateItem(bag);
  engine::GameObject* list = mgr->AllocRecycleUI("Test_MakingList", mgr->RootVisible());
  ASSERT_NE(list, nullptr);
  Step(2);
  auto* scroller = list->GetComponent<GUICard_ScrollerbyTable>();
  const std::vector<uint32_t> recipes{20, 21, 22, 99};  // a good one, then a missing card, item and recipe
  const size_t mark = Mark();
  // The recipe ids are passed by address; the vector lives until the end of the test and so
  // outlasts the scroller's use of it.
  scroller->Init(&recipes);
  scroller->UpdateData(TypeScollReset::Top);
  Step(2);
  EXPECT_TRUE(WarnedSince(mark, "Table Id : <2999999> does not exit in DBC_Card"));
  EXPECT_TRUE(WarnedSince(mark, "Table Id : <10999> does not exit in DBC_Item"));
  EXPECT_TRUE(WarnedSince(mark, "Table Id : <99> does not exit in DBC_Card_Making"));
  // Index 0 is recipe 20, the only good one. The row component is searched for below the scroll
  // item.
  auto* row = scroller->GetScrollitem(0, false)->GetComponentInChildren<GUICardDeck_CardCreateScrollItem>(true);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->CardID(), 2001001);
  EXPECT_EQ(row->m_Count->GetText(), "7/10");
  EXPECT_EQ(row->m_MaterialName->GetText(), "카드가루");
  // Seven of ten required is 0.7, and 0.7 of the full width of 200 is 140.
  EXPECT_EQ(row->m_Gage->m_SprGage->width(), 140);
  EXPECT_NE(row->SlotsIndex(), GUICardDeck_CardCreateScrollItem::kNoIcon);
  // More than required is shown as it is: 12 owned against 10 stays "12/10" and is not cut to 10.
  row->UpdateData(10, 12, "카드가루", 10040);
  EXPECT_EQ(row->m_Count->GetText(), "12/10");
  // Freed, the row gives its card and material icon back; the next value takes a new icon.
  row->OnFree();
  EXPECT_EQ(row->SlotsIndex(), GUICardDeck_CardCreateScrollItem::kNoIcon);
  // The cast gives the null a card pointer type, so the row receives "no card" and not a bare
  // nullptr. The row keeps its earlier card id through this: the tap at the end still asks for
  // 2001001.
  row->SetValue({static_cast<const DBC_Card*>(nullptr)});
  row->UpdateData(10, 7, "카드가루", 10040);
  EXPECT_NE(row->SlotsIndex(), GUICardDeck_CardCreateScrollItem::kNoIcon);
  // A tap asks the card-making window to get ready for the row's card.
  row->ClickAction();
  EXPECT_EQ(ReadyCard(), 0);  // no card maker open
  OpenCardMaker();
  row->ClickAction();
  EXPECT_EQ(ReadyCard(), 2001001);
}

// Adds a deck selector whose prefab is written by code, so a test can choose the number of buttons
// and whether there is a lock cover. Tests call Initialize on it straight away, before any frame
// has run, and reach the buttons by index through Item.
class DeckSelectorTest : public CardPagesTest {
 protected:
  // A selector with `items` deck buttons, taken before its first frame.
  GUICardDeck_DeckRadioCtrl* Selector(int items, bool withLock = true) {
    std::string buttons;
    for (int i = 0; i < items; ++i) {
      // Ids advance by ten for each button so that references never collide: button 0 uses 10 and
      // 11, button 3 uses 40 and 41, and 1 stays free for the lock.
      const int base = 10 + i * 10;
      buttons += std::string(i ? "," : "") + R"({"name": "Deck)" + std::to_string(i) + R"(", "components": [
          {"type": "GUICardDeck_RadioDeck", "fields": {"m_Count": {"$ref": )" + std::to_string(base) +
                 R"(}, "m_Empty": {"$ref": )" + std::to_string(base + 1) + R"(}}}], "children": [
          {"name": "Count", "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": )" +
                 std::to_string(base) + R"(}]}, {"name": "Empty", "id": )" + std::to_string(base + 1) + "}]}";
    }
    // Without the lock the Lock child still exists but the selector has no reference to it. The
    // button text follows a comma here, so at least one item is needed for a well-formed list.
    Put("UI/Test_DeckSelector.prefab", R"({"root": {"name": "Selector", "components": [
        {"type": "GUICardDeck_DeckRadioCtrl")" + std::string(withLock ? R"(, "fields": {"m_SelectLock": {"$ref": 1}})" : "") +
                                             R"(}], "children": [{"name": "Lock", "id": 1}, )" + buttons + "]}}");
    engine::GameObject* go = mgr->AllocRecycleUI("Test_DeckSelector", mgr->RootVisible());
    return go ? go->GetComponent<GUICardDeck_DeckRadioCtrl>() : nullptr;
  }
  static GUICardDeck_RadioDeck* Item(GUICardDeck_DeckRadioCtrl* ctrl, size_t i) {
    // The cast is unchecked; it holds because Selector gives its buttons no other control type
    // than GUICardDeck_RadioDeck. The index must be below the number of buttons.
    return static_cast<GUICardDeck_RadioDeck*>(ctrl->m_listChildCtrl[i].Get());
  }
};

// Checks the choice twice, once from Initialize alone and once from taps after frames have run,
// because the selection has to reach Mgr() in both cases.
TEST_F(DeckSelectorTest, TheDecksFillTheButtonsAndTheChoiceIsRecordedAlsoBeforeTheFirstFrame) {
  Mgr().Deck_SetSelected("d3");  // a stale choice of an earlier entry
  GUICardDeck_DeckRadioCtrl* ctrl = Selector(4);
  ASSERT_NE(ctrl, nullptr);
  ctrl->Initialize();
  EXPECT_EQ(Mgr().Deck_GetSelected(), "d1");
  EXPECT_EQ(ctrl->SelectedItem(), Item(ctrl, 0));
  EXPECT_FALSE(Item(ctrl, 3)->gameObject()->activeSelf());  // three decks, four buttons
  // d2 has no cards, so its button stays in place with the empty mark on; the fourth button, which
  // has no deck at all, is hidden instead.
  EXPECT_TRUE(Item(ctrl, 1)->m_Empty->activeSelf());
  EXPECT_EQ(Item(ctrl, 0)->m_Count->GetText(), "2장 20점");
  EXPECT_FALSE(ctrl->m_SelectLock->activeSelf());
  ctrl->InputLock(true);
  EXPECT_TRUE(ctrl->m_SelectLock->activeSelf());

  // After the first frame a tap records the deck; the empty deck ignores taps.
  Step(2);
  Item(ctrl, 1)->OnClick();
  // Still d1: the tap on the empty d2 changed nothing. Only the next tap, on d3, moves both the
  // recorded deck and the selected button.
  EXPECT_EQ(Mgr().Deck_GetSelected(), "d1");
  Item(ctrl, 2)->OnClick();
  EXPECT_EQ(Mgr().Deck_GetSelected(), "d3");
  EXPECT_EQ(ctrl->SelectedItem(), Item(ctrl, 2));
}

TEST_F(DeckSelectorTest, MoreDecksThanButtonsAndAnUnknownDefaultFallToTheFirstButton) {
  // Replaces the data loaded in SetUp with five decks for four buttons, and with a default key
  // that matches none of them.
  ASSERT_TRUE(Load({{1, 2001001}}, {GCardDeck{"d1", {1}}, GCardDeck{"d2", {1}}, GCardDeck{"d3", {1}},
                                    GCardDeck{"d4", {1}}, GCardDeck{"d5", {1}}},
                   "unknown"));
  GUICardDeck_DeckRadioCtrl* ctrl = Selector(4, false);
  ctrl->Initialize();
  ctrl->InputLock(true);  // no lock cover: nothing happens
  EXPECT_EQ(ctrl->SelectedItem(), Item(ctrl, 0));
  EXPECT_EQ(Item(ctrl, 3)->Key(), "d4");  // the fifth deck is not offered
  EXPECT_TRUE(Item(ctrl, 3)->gameObject()->activeSelf());
  // A deck of 12 cards worth 340 points; anything but a deck is refused.
  GCardDeckData big;
  big.ID = "big";
  // Twelve entries of card 1, written with parentheses because braces would make a vector of the
  // two values 12 and 1. The label counts entries, so repeated ids do no harm.
  big.Cards = std::vector<uint32_t>(12, 1u);
  big.Score = 340;
  Item(ctrl, 0)->SetData(static_cast<const GCardDeckData*>(&big));
  EXPECT_EQ(Item(ctrl, 0)->m_Count->GetText(), "12장 340점");
  EXPECT_FALSE(Item(ctrl, 0)->m_Empty->activeSelf());
  const size_t mark = Mark();
  Item(ctrl, 0)->SetData(std::string("big"));
  EXPECT_TRUE(WarnedSince(mark, "object cast to GCardDeckData is failed"));
  // A refused value leaves the button as it was, so it still carries the key of the deck set
  // before.
  EXPECT_EQ(Item(ctrl, 0)->Key(), "big");
}

// The prefab wires up only an accept button, so the decline side is tested through its callback
// and through ActiveCtrl having no button to switch.
TEST_F(DeckSelectorTest, TheConfirmControlRunsItsCallbacksAndSwitchesTheButtonsItHas) {
  Put("UI/Test_Confirm.prefab", R"({"root": {"name": "Confirm", "components": [
      {"type": "GUICardDeck_ConfirmCtrl", "fields": {"m_Accept": {"$ref": 1}}}], "children": [
      {"name": "Accept", "components": [{"type": "GUIDoubleSprBtn", "id": 1, "fields": {"m_SprActive": {"$ref": 2}}}],
       "children": [{"name": "On", "components": [{"type": "Sprite", "id": 2}]}]}]}})");
  auto* ctrl = mgr->AllocRecycleUI("Test_Confirm", mgr->RootVisible())->GetComponent<GUICardDeck_ConfirmCtrl>();
  int accepted = 0, declined = 0;
  ctrl->OnAccept();  // nothing bound yet
  // The callbacks hold references to the two local counters, so they may only run while this test
  // is running. The count of exactly 1 below also shows that the earlier OnAccept without
  // callbacks was not kept for later.
  ctrl->Initialize([&] { ++accepted; }, [&] { ++declined; });
  ctrl->OnAccept();
  ctrl->OnDecline();
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(declined, 1);
  ctrl->ActiveCtrl(false, true);  // no decline button: only the accept button changes
  EXPECT_FALSE(ctrl->m_Accept->Active());
  ctrl->ActiveCtrl(true);
  EXPECT_TRUE(ctrl->m_Accept->Active());
}

}  // namespace

#include "player/GDataWindows.h"

namespace {

// The card menu's tab is the one it shows; without the menu there is none.
TEST_F(CardPagesTest, TheCardMenusTabIsTheTabItShows) {
  // Asked before the menu is shown, as this is the only moment in the test at which no tab is
  // expected.
  EXPECT_EQ(GDataWindows::Get().CardMenuTab(), std::nullopt);
  GUICardDeck_MainWindow* menu = ShowWindow<GUICardDeck_MainWindow>({int32_t{1}});
  for (const eIndex tab : {eIndex::Third, eIndex::Fourth, eIndex::Second}) {
    SCOPED_TRACE(static_cast<int>(tab));
    menu->MenuSwap(tab);
    Step(2);
    // The tab is reported as the plain number of the eIndex value, so renumbering that enum would
    // change what callers of CardMenuTab get.
    EXPECT_EQ(GDataWindows::Get().CardMenuTab(), static_cast<int32_t>(tab));
  }
}

}  // namespace
