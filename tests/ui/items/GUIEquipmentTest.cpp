// The equipment page: selling a selection across tabs (its total and warning),
// an empty sale, the worn slots shown by the tab's group, the bag slot touch
// by item kind, bag-slot purchase, the stat detail button, the rows for the
// tutorial's pointers, and the page leaving other windows' item refresh in
// place.

#include <gtest/gtest.h>

#include "engine/widgets/WrapContent.h"
#include "player/GUtil_Content.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "ui/items/GUICharSlot.h"
#include "ui/items/GUIEquipment.h"
#include "ui/items/GUIEquipmentStatDetail.h"
#include "ui/items/GUIPopupEquip.h"
#include "ui/items/GUIPopupItemBaseInfo.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/forge/GUIPopupRandomBox.h"
#include "ui/items/GUIWndItemPopup.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

class GUIEquipmentTest : public itemtest::ItemWindowsTest {
 protected:
  void SetUp() override {
    ItemWindowsTest::SetUp();
    SetTabMaxima({0, 30, 40, 50, 60, 70});
  }
  GUIEquipment* Open() {
    auto* wnd = Show<GUIWndEquipment>();
    EXPECT_NE(wnd, nullptr);
    GUIEquipment* page = wnd ? wnd->m_Equipment.Get() : nullptr;
    EXPECT_NE(page, nullptr);
    return page;
  }
  // Where the worn slot's icon is and whether its frame shows: "in", "out" or
  // "far" (the avatar tab's x), then "+" for a shown frame.
  static std::string SlotLook(const GUIEquipment& page, Type_EquipSlot slot) {
    const size_t i = static_cast<size_t>(slot) - 1;
    const engine::Vector3 at = page.m_EquipSlot[i]->transform()->localPosition();
    const std::string where = at.x == 0.0f ? "in" : at.x == 100000.0f ? "far" : "out";
    return where + (Shown(page.m_EquipSlotDummy[i].Get()) ? "+" : "");
  }
};

TEST_F(GUIEquipmentTest, ASelectionAcrossTabsIsSoldInOneRequestWithItsTotalAndWarning) {
  Add(1, 60002, 1);        // 50 gold, rarity 1
  Add(2, 60011, 2);        // 60 gold, rarity 2: defence tab
  Add(3, 60001, 3);        // 120 gold, rarity 5: draws the warning
  Add(4, 60041, 4, ItemFlags::None, 3);  // 3 potions of 120 gold
  GUIEquipment* page = Open();
  ASSERT_NE(page, nullptr);
  page->Sell();
  EXPECT_TRUE(Shown(page->SellingState));
  EXPECT_FALSE(Shown(page->DefaultState));

  struct Case {
    std::vector<int32_t> slots;
    std::string question;
  };
  const Case cases[] = {
      {{1, 2}, "110 골드에 팝니다"},
      {{2, 4, 1}, "470 골드에 팝니다"},
      {{1, 3}, "170 골드에 팝니다\n\n귀한 아이템입니다"},
      {{3, 1, 2}, "230 골드에 팝니다\n\n귀한 아이템입니다"},
  };
  for (const Case& c : cases) {
    Items().ClearInventorySelects();
    for (size_t n = 0; n < c.slots.size(); ++n) {
      page->SelectTab(static_cast<int>(n % 5));  // switching tabs keeps the selection
      Items().SetInventorySelect(c.slots[n]);
    }
    page->SellNow();
    EXPECT_EQ(OpenBoxText(), c.question);
    boxes->GetOpenBox()->Press(GMessageBoxButton::Cancel);
    EXPECT_TRUE(Shown(page->SellingState));  // Cancel only closes
  }
  EXPECT_TRUE(TakeRequests().empty());

  page->SellNow();  // the last selection: every piece at its full stack
  boxes->GetOpenBox()->Press(GMessageBoxButton::OK);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{R"(ITEM_SELL {"SelectSlot":[3,1,2],"SelectSlotCount":[1,1,1],"TotalGold":0})"});
  EXPECT_TRUE(Items().GetInventorySelects().empty());
  EXPECT_TRUE(Shown(page->DefaultState));
  EXPECT_FALSE(Shown(page->SellingState));
}

TEST_F(GUIEquipmentTest, AnEmptySaleLeavesTheSellingModeWithoutABox) {
  Add(1, 60002, 1);
  GUIEquipment* page = Open();
  ASSERT_NE(page, nullptr);
  page->Sell();
  page->SellNow();
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
  EXPECT_TRUE(Shown(page->DefaultState));
  EXPECT_FALSE(Shown(page->SellingState));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GUIEquipmentTest, TheAvatarTabShowsTheAvatarGroupAndTheOthersTheEquipmentGroup) {
  Add(1, 60001, 1, ItemFlags::Equipped);  // weapon slot
  Add(2, 60031, 2, ItemFlags::Equipped);  // avatar body
  GUIEquipment* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->m_EquipSlot.size(), 15u);
  // The icons are there before the first refresh fills them.
  EXPECT_FALSE(m_console->Contains("EquipSlot is not define"));
  using S = Type_EquipSlot;
  struct Case {
    int tab;
    std::string weapon, helmet, avatarWeapon, avatarBody;
  };
  // Worn items of the shown group at their frames, the other group's out of
  // view without frames; empty frames of the shown group stay without an icon.
  const Case cases[] = {
      {0, "in+", "out+", "out", "out"},
      {3, "far", "out", "out+", "in+"},
      {4, "in+", "out+", "out", "out"},
  };
  for (const Case& c : cases) {
    page->SelectTab(c.tab);
    EXPECT_EQ(SlotLook(*page, S::Weapon), c.weapon) << c.tab;
    EXPECT_EQ(SlotLook(*page, S::Helmet), c.helmet) << c.tab;
    EXPECT_EQ(SlotLook(*page, S::AvatarWeapon), c.avatarWeapon) << c.tab;
    EXPECT_EQ(SlotLook(*page, S::AvatarBody), c.avatarBody) << c.tab;
  }
  EXPECT_EQ(page->m_EquipSlot[0]->ItemInfo(), Items().FindItem(1));
  // The labels of the avatar (the Warrior of level 10).
  EXPECT_EQ(page->UserLevelAndID->GetText().rfind("Lv.10 ", 0), 0u);
  EXPECT_EQ(page->AtackValue->GetText(), GUtil::PlayerAtkText());
  EXPECT_EQ(page->CategorySlotCountLabel->GetText(), "0/70");  // the consumable tab
}

TEST_F(GUIEquipmentTest, AConsumableOpensTheBoxPopupAndOtherItemsTheItemPopup) {
  auto potion = Add(1, 60041, 1, ItemFlags::None, 2);
  auto sword = Add(2, 60002, 2);
  GUIEquipment* page = Open();
  ASSERT_NE(page, nullptr);
  page->SlotSelect(potion);
  Step(2);
  ASSERT_TRUE(mgr->IsVisible<GUIWndRandomBoxRight>());
  EXPECT_EQ(mgr->GetUI<GUIWndRandomBoxRight>()->Part()->Item(), potion);
  EXPECT_EQ(mgr->GetUI<GUIWndItemRightPopup>(), nullptr);
  page->SlotSelect(sword);
  Step(3);
  auto* right = mgr->GetUI<GUIWndItemRightPopup>();
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(right->IsVisible());
}

TEST_F(GUIEquipmentTest, BagSlotsAreBoughtForTheCurrentTab) {
  GUserDataMgr::Get()->Crystal = 100;
  GUIEquipment* page = Open();
  ASSERT_NE(page, nullptr);
  page->OnAddSlot();  // weapon tab, nothing bought: the 10-slot step for 100
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  boxes->GetOpenBox()->Press(GMessageBoxButton::OK);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{R"(INVEN_ADD_SLOT {"Category":1})"});
  page->Avatar();  // no step for the avatar bag
  page->OnAddSlot();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  boxes->GetOpenBox()->Press(GMessageBoxButton::OnlyOK);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GUIEquipmentTest, TheDetailButtonOpensTheStatDetailBesideThePageAndClosesIt) {
  GUIEquipment* page = Open();
  ASSERT_NE(page, nullptr);
  page->OnShowDetailBox();
  Step(3);
  auto* detail = mgr->GetUI<GUIWindowStatDetail>();
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->IsVisible());
  EXPECT_EQ(detail->Detail()->transform()->localPosition(), page->StatDetailPos->transform()->localPosition());
  page->OnShowDetailBox();
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(detail));
  // Showing the page again closes a stat detail left open.
  page->OnShowDetailBox();
  Step(3);
  ASSERT_TRUE(detail->IsVisible());
  Open();
  EXPECT_TRUE(mgr->IsClosed(detail));
}

TEST_F(GUIEquipmentTest, TheTutorialFindsRowsByIndexUpToTheLastRow) {
  Add(1, 60002, 1);
  Add(2, 60041, 2);
  auto* wnd = Show<GUIWndEquipment>();
  ASSERT_NE(wnd, nullptr);
  GUIEquipment* page = wnd->m_Equipment.Get();
  ASSERT_NE(page, nullptr);
  page->Consumable();  // both lists have made their rows
  const int rows = page->m_ScrollView->m_Wrap->transform()->childCount();
  const int etcRows = page->m_ScrollView_Consumable->m_Wrap->transform()->childCount();
  ASSERT_GT(rows, 0);
  ASSERT_GT(etcRows, 0);
  EXPECT_EQ(wnd->GetItemSlotIndex(0), page->m_ScrollView->m_Wrap->transform()->GetChild(0)->gameObject());
  EXPECT_NE(wnd->GetItemSlotIndex(rows - 1), nullptr);
  EXPECT_NE(wnd->GetEtcItemSlotIndex(etcRows - 1), nullptr);
  for (int past : {rows, rows + 5, -1}) EXPECT_EQ(wnd->GetItemSlotIndex(past), nullptr) << past;
  EXPECT_EQ(wnd->GetEtcItemSlotIndex(etcRows), nullptr);
}

TEST_F(GUIEquipmentTest, ClosingThePageKeepsOtherItemRefreshAndReturnsItsIcons) {
  auto stack = Add(1, 60061, 1, ItemFlags::None, 3);
  GItemPopupMgr::Get()->ShowItemPopup(Type_ItemPopup::Right, stack, {});
  auto* wnd = Show<GUIWndEquipment>();
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->m_Equipment->m_EquipSlot.size(), 15u);
  EXPECT_TRUE(mgr->IsVisibleByName("GUIWndEquipment"));
  EXPECT_FALSE(wnd->onBack());  // the key goes on to the character window
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  EXPECT_TRUE(wnd->m_Equipment->m_EquipSlot.empty());
  stack->ItemData->StackCount = 9;
  Items().RefreshUI();
  auto* shell = mgr->GetUI<GUIWndItemRightPopup>();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->Holder().GetPopup()->BaseInfo->StackCount->GetText(), "9");
}

}  // namespace
