// Promotion over the fixture: sword 63001 has two branches at level 30 (the
// first needs 3 Oriharcon and 1 hero stone in its first and third columns for
// 1,000 gold), the Myth sword one, and a helmet a first row of TreeCount 0.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Item.h"
#include "ui/forge/ForgeWindowsTest.h"
#include "ui/forge/GUIForge.h"
#include "ui/framework/GUIMgr.h"

namespace {

using forgetest::ItemPtr;

// Drives the promotion page from both sides: items are put in the inventory, a slot click picks
// the main item, and then either a confirm builds a request or a server answer is fed straight to
// GUIForge::RecvPromotion. The tests read the outcome from the page's mode and item list, the
// panel's widgets, the open message box and the recorded requests. Each test starts with the forge
// open on the promotion page, and time moves only through Step and StepSeconds, so the widget
// checks after a click depend on those steps.
class PromotionTest : public forgetest::ForgeWindowsTest {
 protected:
  // The base set-up has to run before the forge can open. A failed ASSERT here makes gtest skip
  // the test body, so the tests use page and info without checking them for null.
  void SetUp() override {
    ForgeWindowsTest::SetUp();
    ASSERT_NE(OpenForge(1), nullptr);
    page = Promotion();
    ASSERT_NE(page, nullptr);
    info = page->PromotionInfoPanel.Get();
    ASSERT_NE(info, nullptr);
  }
  // Counts a null component as inactive and looks at the object's own flag only, so a widget under
  // a hidden parent still counts as active.
  static bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

  GUIPromotion* page = nullptr;
  GUIPromotionInfo* info = nullptr;
};

TEST_F(PromotionTest, OnlyLevelThirtyItemsWithATreeAreListedAndOthersAreRefused) {
  auto ready = Item(1, 63001, 11, 30);
  // One level short of 30, so this item pins the lower edge of the list filter.
  auto early = Item(2, 63001, 12, 29);
  auto noTree = Item(3, 63008, 13, 30);
  page->OnResetBtnEvt();
  Step(2);
  EXPECT_EQ(page->m_Item, std::vector<ItemPtr>{ready});
  page->OnArmorCategory();
  EXPECT_TRUE(page->m_Item.empty());

  struct Case {
    int32_t table;
    const char* text;
  };
  // All three items are level 30, so the table id alone decides which refusal text appears.
  const Case cases[] = {{63008, "승급정보가 존재하지 않는 아이템입니다....(에러)"},
                        {63006, "최대로 강화된 장비입니다."},
                        {63003, "DB정보가 존재하지않음......(에러)"}};
  uint64_t id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    ++id;
    auto item = Item(id, c.table, static_cast<int32_t>(id) + 20, 30);
    ASSERT_NE(item, nullptr);
    page->OnSlotClick(item);
    EXPECT_EQ(OpenBoxText(), c.text);
    Answer(true);
    EXPECT_EQ(page->GetMainItem(), nullptr);
  }
  // After three refusals the page still accepts a valid item.
  page->OnSlotClick(ready);
  EXPECT_EQ(page->GetMainItem(), ready);
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::Select);
}

TEST_F(PromotionTest, BranchesMaterialsAndGoldDecideTheConfirm) {
  auto main = Item(1, 63001, 11, 30);
  auto oriharcon = Item(2, 10005, 20, 1, 0, ItemFlags::None, 2);  // 2 of the 3
  page->OnSlotClick(main);
  Step(2);
  GUIPromotionTree* tree = info->TreePanel.Get();
  ASSERT_EQ(tree->TreeIcon.size(), 3u);
  EXPECT_TRUE(Active(tree->TreeIcon[0].Get()));
  EXPECT_TRUE(Active(tree->TreeIcon[1].Get()));
  EXPECT_FALSE(Active(tree->TreeIcon[2].Get()));
  // Branch 1 skips its empty second column: rows for 10005 and 10025, the third hidden.
  EXPECT_EQ(info->m_Selectindex, 1);
  ASSERT_EQ(info->MaterialInfos.size(), 3u);
  EXPECT_EQ(info->MaterialInfos[0]->m_Material->ID, 10005);
  EXPECT_EQ(info->MaterialInfos[1]->m_Material->ID, 10025);
  EXPECT_FALSE(info->MaterialSlot[2]->activeSelf());
  // With 2 of 3 owned, the count goes to the "not enough" label and the confirm button shows its
  // inactive form.
  EXPECT_TRUE(Active(info->MaterialInfos[0]->CurCount_NotEnough.Get()));
  EXPECT_EQ(Text(info->MaterialInfos[0]->CurCount_NotEnough), "2");
  EXPECT_EQ(Text(info->MaterialInfos[0]->MaxCount), "3");
  EXPECT_TRUE(info->ConfirmDiactiveBtn->activeSelf());
  EXPECT_EQ(Text(info->TotalAmount), "1,000");

  // Calls the handler directly although the button is inactive, so the handler must check the
  // materials itself.
  info->OnConfirm();
  EXPECT_EQ(OpenBoxText(), "승급 재료 부족");
  Answer(true);
  // Works on a copy, so the stack changes only when UpdateData hands over the record.
  auto more = std::make_shared<GItemData>(*oriharcon->ItemData);
  more->StackCount = 3;
  Items().UpdateData(more);
  Item(4, 10025, 22, 1, 0, ItemFlags::None, 1);
  // Choosing the branch again refreshes the rows and the button against the new stock.
  info->OnTree1();
  EXPECT_TRUE(info->ConfirmActiveBtn->activeSelf());
  // Owning exactly the count asked is enough.
  for (size_t i : {0u, 1u}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Active(info->MaterialInfos[i]->CurCount_Enough.Get()));
    EXPECT_FALSE(Active(info->MaterialInfos[i]->CurCount_NotEnough.Get()));
  }
  EXPECT_EQ(Text(info->MaterialInfos[0]->CurCount_Enough), "3");
  EXPECT_EQ(Text(info->MaterialInfos[1]->CurCount_Enough), "1");
  struct Gold {
    int64_t gold;
    bool sent;
  };
  // The price is 1,000: 999 is refused and exactly 1,000 is sent.
  for (const Gold& g : {Gold{999, false}, Gold{1000, true}}) {
    SCOPED_TRACE(g.gold);
    player.Gold = g.gold;
    // Drops requests recorded earlier, so the next take holds only what this confirm sent.
    TakeRequests();
    info->OnConfirm();
    if (g.sent) {
      // ItemSlot is the slot the main item was created in and ItemTree is the branch number
      // counted from 1. MaterialList stays empty even though the branch uses two materials.
      EXPECT_EQ(TakeRequests(), std::vector<std::string>{
                                    R"(ITEM_UPGRADE_LEVEL_2 {"MaterialList":[],"ItemSlot":11,"ItemTree":1,"IsPromotion":false})"});
    } else {
      EXPECT_EQ(OpenBoxText(), "승급 골드 부족");
      Answer(false);
      EXPECT_TRUE(TakeRequests().empty());
    }
  }
  // The second branch asks 5 relic pieces for 2,000.
  info->OnTree2();
  EXPECT_EQ(info->m_Selectindex, 2);
  EXPECT_EQ(info->MaterialInfos[0]->m_Material->ID, 10007);
  // This branch has a single material, so the second row left by branch 1 must be hidden again.
  EXPECT_FALSE(info->MaterialSlot[1]->activeSelf());
  EXPECT_EQ(Text(info->TotalAmount), "2,000");
}

// The flight blocks touches for 5 s and opens the result after 3.5 s.
TEST_F(PromotionTest, TheMaterialFlightBlocksTouchesFiveSecondsAndThenShowsTheResult) {
  auto main = Item(1, 63001, 11, 30);
  page->OnSlotClick(main);
  Step(2);
  GUIForge::RecvPromotion(0);
  Step(1);
  EXPECT_TRUE(mgr->IsVisible<GUIBlockTouchEventWindow>());
  // The waits add up to about 3.3, 3.7, 4.8 and 5.2 s, which brackets the opening at 3.5 s and the
  // release at 5 s from both sides.
  StepSeconds(3.3f);
  EXPECT_EQ(Result(), nullptr);
  StepSeconds(0.4f);
  ASSERT_NE(Result(), nullptr);
  EXPECT_TRUE(mgr->IsVisible<GUIBlockTouchEventWindow>());
  StepSeconds(1.1f);
  EXPECT_TRUE(mgr->IsVisible<GUIBlockTouchEventWindow>());
  StepSeconds(0.4f);
  EXPECT_FALSE(mgr->IsVisible<GUIBlockTouchEventWindow>());
  // Confirming the result returns the page to its list.
  StepSeconds(4.0f);
  ASSERT_NE(Result(), nullptr);
  // By now the result has been open for more than 5 s; a confirm during its opening show would be
  // ignored.
  Result()->OnConfirm();
  Step(2);
  EXPECT_EQ(page->GetMainItem(), nullptr);
  EXPECT_EQ(Tracked("장비승급").size(), 1u);
}

// Confirmed, the result leaves the page at its list with an empty panel: the
// branch buttons, the material rows with their counts and the price go with
// the promoted item (now at level 1, so no longer listed).
TEST_F(PromotionTest, AfterTheResultThePageShowsItsListAndAnEmptyPanel) {
  auto main = Item(1, 63001, 11, 30);
  Item(2, 10005, 20, 1, 0, ItemFlags::None, 3);
  page->OnSlotClick(main);
  Step(2);
  GUIPromotionTree* tree = info->TreePanel.Get();
  // Unlike Active, this also requires every parent to be active, so hiding a whole panel counts as
  // hiding its labels.
  auto shown = [](const auto& ref) { return ref.Get() && ref->gameObject()->activeInHierarchy(); };
  // These widgets must be visible first, or the checks for hidden ones at the end would prove
  // nothing.
  ASSERT_TRUE(shown(tree->TreeIcon[0]));
  ASSERT_TRUE(shown(info->MaterialInfos[0]->CurCount_Enough));
  ASSERT_TRUE(shown(info->MaterialInfos[0]->MaxCount));
  ASSERT_FALSE(info->Inventory->activeInHierarchy());

  GUIForge::RecvPromotion(0);
  StepSeconds(3.7f);
  ASSERT_NE(Result(), nullptr);
  // The update keeps the item's id and arrives while the result is open, so the list built after
  // the confirm already sees level 1.
  auto promoted = std::make_shared<GItemData>(*main->ItemData);  // the server's update of the item
  promoted->TableId = 63004;
  promoted->Level = 1;
  Items().UpdateData(promoted);
  StepSeconds(4.5f);
  ASSERT_NE(Result(), nullptr);
  Result()->OnConfirm();
  Step(2);
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::None);
  EXPECT_TRUE(page->m_Item.empty());
  EXPECT_TRUE(info->Inventory->activeInHierarchy());
  EXPECT_TRUE(page->m_NoItemGuideLabel->activeInHierarchy());
  for (size_t i = 0; i < tree->TreeIcon.size(); ++i) EXPECT_FALSE(shown(tree->TreeIcon[i])) << "branch " << i + 1;
  EXPECT_FALSE(shown(tree->TreeInfomation));
  for (size_t i = 0; i < info->MaterialInfos.size(); ++i) {
    SCOPED_TRACE(i);
    GUIPromotionMaterialInfo* row = info->MaterialInfos[i].Get();
    EXPECT_FALSE(shown(row->CurCount_Enough));
    // Both count labels are checked because row 0 had enough (3 of 3) while row 1 had none of its
    // material.
    EXPECT_FALSE(shown(row->CurCount_NotEnough));
    EXPECT_FALSE(shown(row->MaxCount));
  }
  EXPECT_FALSE(shown(info->TotalAmount));
}

TEST_F(PromotionTest, AFailedAnswerSaysSoAndResets) {
  auto main = Item(1, 63001, 11, 30);
  page->OnSlotClick(main);
  // A nonzero code takes the failure path; the box and the reset are there at once, with no step
  // in between.
  GUIForge::RecvPromotion(1102);
  EXPECT_EQ(OpenBoxText(), "승급실패.");
  Answer(true);
  EXPECT_EQ(page->GetMainItem(), nullptr);
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::None);
}

TEST_F(PromotionTest, TheCompareTextsCountAnItemWithoutARowAsUnreinforced) {
  auto bare = Item(1, 63005, 11, 9);  // grade 1: no reinforcement row at all
  // Guards the premise: with a reinforcement row present, the comparison would not reach the case
  // under test.
  ASSERT_EQ(bare->ItemExtTable, nullptr);
  GUIKavraFont* physic = info->TreePanel->TreeInfomation->ItemInfo1_Value.Get();
  GUIForge::SetItemCompare(physic, nullptr, nullptr, bare, DBC_Item::GetById(63004), Type_ItemCategory::Weapon);
  // The missing row adds nothing at level 9, so the bare item stays at 500 and the difference is
  // 300 - 500 = -200.
  EXPECT_EQ(physic->GetText(), "300 -200");  // 300 against the bare 500
}

}  // namespace
