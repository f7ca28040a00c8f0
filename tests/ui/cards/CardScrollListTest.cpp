// The recycling card lists: the scroll supplier lists what its sorter selects
// into the visible items, three to a row, with the click callback on every
// card; its reset and refresh placement; finding an item and a card's slot;
// and the deck panel's supplier with its rows and their insert effect.

#include <gmock/gmock.h>

#include "engine/Transform.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICard_ScrollSlotBase.h"
#include "ui/cards/GUICard_Scroller.h"
#include "ui/cards/GUICard_SupplierbyScroll.h"
#include "ui/cards/GUISlotCardSorter.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using cardwindowstest::CardWindowsTest;

// The smallest window that can hold the list prefab. The path has to be in m_listPrefabPath before
// the base onCreate runs; set afterwards, it would come too late for that call.
class CardListWindow : public GUIWindow {
 public:
  void onCreate() override {
    m_listPrefabPath = {"UI/Test_CardList"};
    GUIWindow::onCreate();
  }
};

// Builds a scrolling card list around whichever supplier and row template a test names, and keeps
// the window, the supplier and a click counter for the checks. Cards must be loaded before the
// list is shown, since its contents come from them.
class CardScrollListTest : public CardWindowsTest {
 protected:
  // A list of rows `row` (a template made here) fed by `supplier`.
  void MakeList(const std::string& supplier, const std::string& row) {
    // Both row templates are written each time, and `row` decides which one the list uses. It is
    // given without the folder, as "Test_CardRow", because the list prefab adds "UI/" itself.
    Put("UI/Test_CardRow.prefab", R"({"root": {"name": "CardRow", "components": [
        {"type": "Widget", "fields": {"width": 100, "height": 100}},
        {"type": "GUICard_ScrollSlotBase", "fields": {"m_Type": 1}}]}})");
    Put("UI/Test_DeckRow.prefab", R"({"root": {"name": "DeckRow", "components": [
        {"type": "Widget", "id": 1, "fields": {"width": 100, "height": 100}},
        {"type": "GUICard_EditSlot", "fields": {"m_NameCard": {"$ref": 2}, "m_FxWidget": {"$ref": 1}}}],
      "children": [{"name": "Name", "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": 2}]}]}})");
    Put("UI/Test_CardList.prefab", R"({"root": {"name": "CardList", "components": [
        {"type": "Panel", "fields": {"clipping": "SoftClip", "baseClipRegion": [0, 0, 600, 500]}},
        {"type": "ScrollView", "fields": {"movement": "Vertical", "dragEffect": "None"}},
        {"type": "GUIScrollView", "id": 1, "fields": {"m_Wrap": {"$ref": 2},
          "m_ScrollViewItem": {"m_strPrefabPath": "UI/)" + row + R"("}}},
        {"type": "GUICard_Scroller", "id": 3, "fields": {"m_Scroll": {"$ref": 1}}},
        {"type": ")" + supplier + R"(", "fields": {"m_Sorter": {"$ref": 4}, "m_Scroller": {"$ref": 3}}}],
      "children": [
        {"name": "Wrap", "components": [{"type": "WrapContent", "id": 2}]},
        {"name": "Sorter", "components": [{"type": "GUISlotCardSorter", "id": 4, "fields": {"m_MainBtn": {"$ref": 6}}}],
         "children": [{"name": "Main", "components": [{"type": "Widget", "id": 5, "fields": {"width": 200, "height": 50}},
           {"type": "GUISlotForSimple", "id": 6, "fields": {"m_MainBtnWidget": {"$ref": 5}}}]}]}]}})");
    wnd = mgr->ShowUI<CardListWindow>();
    // Visibility is waited for here and then asserted, so a list is only looked up in a window
    // that is up.
    StepUntil([&] { return wnd->IsVisible(); }, 5);
    ASSERT_TRUE(wnd->IsVisible());
    list = wnd->gameObject()->GetComponentInChildren<GUICard_SupplierbyScroll>();
    ASSERT_NE(list, nullptr);
    // The prefab does not connect the main button to its sorter, so the link is made by hand
    // before the list is first shown.
    list->m_Sorter->m_MainBtn->Parent.Reset(list->m_Sorter.Get());
  }
  // The id the card of list item `index` shows.
  uint32_t CardAt(int index) {
    engine::GameObject* go = list->GetScrollitem(index);
    auto* card = go ? go->GetComponent<GUICardDeck_CommonCard>() : nullptr;
    // Answers 0 both for a missing item and for an item without a card, which matches none of the
    // card ids loaded here.
    return card ? card->GetID() : 0;
  }

  CardListWindow* wnd = nullptr;
  GUICard_SupplierbyScroll* list = nullptr;
  int clicks = 0;
};

TEST_F(CardScrollListTest, TheSortedCardsFillTheVisibleItemsThreeToARow) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2002001}, {3, 2006001}, {4, 2001009}, {5, 2003009}, {6, 2005001}, {7, 2004001}}));
  MakeList("GUICard_SupplierbyScroll", "Test_CardRow");
  list->CreateInstance(GUICard_SlotCtrl::eType::Common, 1, nullptr, [this] { ++clicks; }, {}, nullptr, {1, 1, 1}, true);
  list->Show({int32_t{0}, false, TypeScollReset::Top, int32_t{0}});
  ASSERT_EQ(list->Datas().size(), 7u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // Compared with Datas() and not with fixed ids, so the check covers how items are filled and
    // stays independent of the sort order.
    EXPECT_EQ(CardAt(i), list->Datas()[i]);
  }
  // The fifth item is the second cell of the second row.
  engine::GameObject* cell = list->m_Scroller->GetScrollitem(4, false);
  ASSERT_NE(cell, nullptr);
  // Index 4 with three to a row: 4 / 3 gives row 1 and 4 % 3 gives cell 1, both counted from 0.
  // The cell's place is its sibling index, the row's place that of its parent.
  EXPECT_EQ(cell->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(cell->transform()->parent()->GetSiblingIndex(), 1);
  EXPECT_EQ(list->m_Scroller->GetScrollitem(300, false), nullptr);

  // The cards carry the click callback; the attack tab lists the attack cards only.
  auto* first = list->GetScrollitem(0)->GetComponent<GUICardDeck_CommonCard>();
  ASSERT_NE(first->Controller(), nullptr);
  // The first call fetches the stored callback and the second pair of brackets runs it.
  first->Controller()->OnClickAct()();
  EXPECT_EQ(clicks, 1);
  // The last value picks the tab. Of the seven cards only card 2, with table id 2002001, is left.
  list->Show({int32_t{0}, false, TypeScollReset::Top, int32_t{2}});
  EXPECT_THAT(list->Datas(), ::testing::ElementsAre(2u));

  // A card's visible slot plays the equip effect.
  Put("UI3dRes/EF_UI_Card_Equip_01.prefab", R"({"root": {"name": "EF_UI_Card_Equip_01"}})");
  engine::GameObject* slot = list->GetScrollbyId(2);
  ASSERT_NE(slot, nullptr);
  EXPECT_NE(slot->GetComponent<GUICardDeck_CommonCard>()->Fx(), nullptr);
  EXPECT_EQ(list->GetScrollbyId(99), nullptr);
}

TEST_F(CardScrollListTest, TheFirstRefreshUsesTheResetTypeAndLaterOnesTheRefreshType) {
  ASSERT_TRUE(Load({{1, 2001001}}));
  MakeList("GUICard_SupplierbyScroll", "Test_CardRow");
  const size_t mark = Mark();
  // Two values are too few for this supplier: it logs the error, and the first refresh is still to
  // come for the complete Show below.
  list->Show({int32_t{0}, false});
  EXPECT_TRUE(WarnedSince(mark, "SupplierScroll Show Error"));
  list->SetScrollRefreshType(TypeScollReset::Bottom);
  // Stay, Bottom and Top are kept apart so that the result names its source: Stay is the reset
  // type passed here, Bottom the refresh type that takes over after the first refresh, and Top
  // what Clear goes back to.
  list->Show({int32_t{0}, false, TypeScollReset::Stay, int32_t{0}});
  EXPECT_EQ(list->ScrollResetType(), TypeScollReset::Bottom);  // the first refresh is done
  list->ResetData({int32_t{0}, int32_t{0}});
  EXPECT_EQ(list->ScrollResetType(), TypeScollReset::Bottom);
  list->Clear();
  EXPECT_EQ(list->ScrollResetType(), TypeScollReset::Top);
  EXPECT_TRUE(list->Datas().empty());
}

TEST_F(CardScrollListTest, TheDeckPanelListsTheDefaultDeckAndItsNewHeadRowPlaysTheEffect) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2002001}, {3, 2006001}}, {GCardDeck{"d1", {1, 3}}}, "d1"));
  MakeList("GUICard_SupplierbySelectedScroll", "Test_DeckRow");
  list->Show({int32_t{0}});
  // Only the default deck's cards 1 and 3 are listed, and card 2 is owned but left out. Their
  // order is the sorter's matter, so it is not checked.
  EXPECT_THAT(list->Datas(), ::testing::UnorderedElementsAre(1u, 3u));
  auto* row = list->m_Scroller->GetScrollitem(0, false)->GetComponent<GUICard_EditSlot>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetID(), list->Datas()[0]);
  EXPECT_THAT(row->m_NameCard->GetText(), ::testing::HasSubstr("+"));  // usage, name and enchant level

  Put("UI3dRes/EF_UI_Card_Equip_02.prefab", R"({"root": {"name": "EF_UI_Card_Equip_02"}})");
  // With true the card goes to the head of the list, so row 0 is where it must show up after
  // UpdateData has filled the rows again.
  list->AddCard(2, true);
  list->UpdateData();
  // Fetched again, because rows are recycled and item 0 need not be the same object as before the
  // update.
  row = list->m_Scroller->GetScrollitem(0, false)->GetComponent<GUICard_EditSlot>();
  EXPECT_EQ(row->GetID(), 2u);
  EXPECT_NE(row->Fx(), nullptr);
}

}  // namespace
