// The fixed-slot card suppliers: making their faces under the grid, the live
// selection in the one-page supplier, the page supplier's pages counted over
// its sorted list and opened on the carried-over card, and the table cards.

#include <gmock/gmock.h>

#include "engine/widgets/Grid.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/cards/GUISlotCardSorter.h"
#include "ui/widgets/GUIPageChanger.h"

namespace {

using cardwindowstest::CardWindowsTest;
using eType = GUICard_SlotCtrl::eType;

// Drives three card suppliers through the same sequence: build one over a bare grid, let
// CreateInstance make its faces, call Show, then check which faces are active and which ids they
// carry. The cards come from the manager behind Mgr(), so the paging and selection tests load and
// select there before showing. The grid field follows the supplier made last, so layout checks
// apply to that one alone.
class CardSupplierTest : public CardWindowsTest {
 protected:
  template <class T>
  T* Supplier() {
    engine::GameObject* go = engine::GameObject::Create("Supplier", mgr->RootVisible()->transform());
    engine::GameObject* gridObj = engine::GameObject::Create("Grid", go->transform());
    grid = gridObj->AddComponent<engine::Grid>();
    grid->cellWidth = 100;
    // Starts disabled so that an enabled grid after CreateInstance can only be the supplier's
    // doing; the face test relies on this for both amounts.
    grid->SetEnabled(false);
    T* supplier = go->AddComponent<T>();
    supplier->m_Grid.Reset(grid);
    return supplier;
  }
  // The ids the faces show, "-" for a hidden face.
  static std::vector<std::string> Shown(const GUICard_Supplier& supplier) {
    // A hidden face keeps its place as "-", so comparing the result checks the order of the cards
    // and the position of the gaps together.
    std::vector<std::string> out;
    for (const auto& slot : supplier.Slots())
      out.push_back(slot->gameObject()->activeSelf() ? std::to_string(slot->GetID()) : "-");
    return out;
  }
  engine::Grid* grid = nullptr;
};

TEST_F(CardSupplierTest, FacesAreMadeUnderTheGridWhichIsLaidOutOnlyForMoreThanOne) {
  // One and six lie on either side of the more-than-one condition: the grid stays disabled for the
  // first and is switched on for the second.
  for (int amount : {1, 6}) {
    SCOPED_TRACE(amount);
    auto* supplier = Supplier<GUICard_SupplierbyOnePage>();
    supplier->CreateInstance(eType::SelectedOnly, amount, nullptr, {}, {}, nullptr, {1, 1, 1}, false);
    ASSERT_EQ(supplier->Slots().size(), static_cast<size_t>(amount));
    EXPECT_EQ(grid->enabled(), amount > 1);
    for (const auto& slot : supplier->Slots()) {
      EXPECT_EQ(slot->transform()->parent(), grid->transform());
      EXPECT_EQ(slot->Controller()->CurType(), eType::SelectedOnly);
    }
    // The sixth face has index 5, and 5 * cellWidth 100 = 500. No frame is stepped in between, so
    // the layout must be done when CreateInstance returns.
    if (amount == 6) { EXPECT_EQ(supplier->Slots()[5]->transform()->localPosition().x, 500.0f); }
    supplier->Clear();
    EXPECT_TRUE(supplier->Slots().empty());
  }
}

TEST_F(CardSupplierTest, TheOnePageSupplierShowsTheLiveSelection) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2002001}, {3, 2006001}}));
  Mgr().Card_SetSelectMax(6);
  // Card 3 is picked before card 1 so that selection order differs from id order; the faces must
  // read 3, 1.
  Mgr().Card_AddSelected(3);
  Mgr().Card_AddSelected(1);
  auto* supplier = Supplier<GUICard_SupplierbyOnePage>();
  supplier->CreateInstance(eType::SelectedOnly, 6, nullptr, {}, {}, nullptr, {1, 1, 1}, false);
  supplier->UpdateData();  // before Show: no list yet
  EXPECT_THAT(Shown(*supplier), ::testing::Each("-"));
  supplier->Show({});
  EXPECT_THAT(Shown(*supplier), ::testing::ElementsAre("3", "1", "-", "-", "-", "-"));
  // Dropping 3 moves 1 to the front and 2 joins behind it. UpdateData alone must pick this up,
  // without a second Show.
  Mgr().Card_RemoveSelected(3);
  Mgr().Card_AddSelected(2);
  supplier->UpdateData();
  EXPECT_THAT(Shown(*supplier), ::testing::ElementsAre("1", "2", "-", "-", "-", "-"));
}

TEST_F(CardSupplierTest, PagesAreCountedOverTheSortedListAndOpenOnTheCarriedCard) {
  // 20 cards the common list shows (all alike, so they keep their order) and 8 it
  // leaves out (a rarity without a row).
  std::vector<std::pair<uint32_t, uint32_t>> cards;
  for (uint32_t i = 1; i <= 20; ++i) cards.emplace_back(i, 2001001);
  for (uint32_t i = 21; i <= 28; ++i) cards.emplace_back(i, 3002001);
  ASSERT_TRUE(Load(cards));
  // Flags take part in the sort, for example new cards come first, so a leftover flag could break
  // the tie between the twenty equal cards.
  for (GCardData& card : Mgr().CardCollector().Cards) card.ClearFlag(static_cast<ItemSlotFlag>(31));
  Mgr().Card_SetSelectMax(6);

  auto* supplier = Supplier<GUICard_SupplierbyPage>();
  supplier->m_PageChanger.Reset(supplier->gameObject()->AddComponent<GUIPageChanger>());
  // Matches the eight faces created below, so one page fills them exactly.
  supplier->m_PageChanger->SetViewCount(8);
  auto* sorter = engine::GameObject::Create("Sorter", supplier->transform())->AddComponent<GUISlotCardSorter>();
  auto* main = mgr->AllocRecycleUI("Com_SortButton", sorter->gameObject())->GetComponent<GUISlotForSlider>();
  main->Parent.Reset(sorter);
  sorter->m_MainBtn.Reset(main);
  supplier->m_Sorter.Reset(sorter);
  supplier->CreateInstance(eType::Common, 8, nullptr, {}, {}, nullptr, {1, 1, 1}, false);

  struct Case {
    bool carried;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> first = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const std::vector<std::string> third = {"17", "18", "19", "20", "-", "-", "-", "-"};
  // The carried case must come last: the page moves after the loop start from the third page it
  // leaves open.
  for (const Case& c : {Case{false, first}, Case{true, third}}) {
    SCOPED_TRACE(c.carried);
    Mgr().Card_ClearSelected();
    // Counting from zero, 17 / 8 = 2, the third page, which holds 17 to 20 and leaves four faces
    // hidden.
    Mgr().Card_SetLastSelected(18);  // at position 17
    Mgr().Card_SetLastAlive(c.carried);
    supplier->Show({});
    EXPECT_EQ(supplier->Datas().size(), 20u);
    EXPECT_EQ(Shown(*supplier), c.shown);
    // Show selects the carried card itself, and lowers the alive mark, so a card is carried over
    // only once.
    EXPECT_EQ(Mgr().Card_GetSelectedCnt(), c.carried ? 1 : 0);
    EXPECT_FALSE(Mgr().Card_GetLastAlive());
  }
  // The last page is the third: the next one is the first again, not an empty fourth.
  EXPECT_EQ(supplier->m_PageChanger->MaxPage, 2);
  supplier->MoveRight();
  EXPECT_EQ(Shown(*supplier), first);
  supplier->MoveLeft();
  EXPECT_EQ(Shown(*supplier), third);
}

TEST_F(CardSupplierTest, TableCardsShowTheirRowsAndHideTheRest) {
  auto* supplier = Supplier<GUICard_SupplierbyTableShow>();
  supplier->CreateInstance(eType::OnlyShowbyMDB, 3, nullptr, {}, {}, nullptr, {1, 1, 1}, false);
  supplier->AddData(2001001);
  // An id without a card row: its face is hidden, as is the third, which gets no entry at all.
  supplier->AddData(9999999);
  supplier->Show({});
  EXPECT_TRUE(supplier->Slots()[0]->gameObject()->activeSelf());
  EXPECT_EQ(supplier->Slots()[0]->GetTableID(), 2001001);
  EXPECT_FALSE(supplier->Slots()[1]->gameObject()->activeSelf());
  EXPECT_FALSE(supplier->Slots()[2]->gameObject()->activeSelf());
  supplier->ResetTable();
  supplier->UpdateData();
  EXPECT_FALSE(supplier->Slots()[0]->gameObject()->activeSelf());
}

}  // namespace
