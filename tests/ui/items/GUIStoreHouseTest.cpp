// The storage page: the move button by the two selections, the room rules of
// a selection move (counted per bag category), single moves with and without
// the quantity popup, storage-slot purchase, and the page leaving other
// windows' item refresh in place.

#include <gtest/gtest.h>

#include "engine/widgets/WidgetCollider.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "player/items/GStoreInfo.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "ui/items/GUIPopupEquip.h"
#include "ui/items/GUIPopupItemBaseInfo.h"
#include "ui/items/GUIPopupItemDivide.h"
#include "ui/items/GUIStoreHouse.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/items/GUIWndItemPopup.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

class GUIStoreHouseTest : public itemtest::ItemWindowsTest {
 protected:
  void SetUp() override {
    ItemWindowsTest::SetUp();
    SetTabMaxima({0, 3, 3, 3, 3, 3});
    GStoreInfo::Get()->SetStoreMaxSlot(32);
  }
  GUIStoreHouse* Open() {
    auto* wnd = Show<GUIWndStore>();
    EXPECT_NE(wnd, nullptr);
    GUIStoreHouse* page = wnd ? wnd->GetChildWnd<GUIStoreHouse>() : nullptr;
    EXPECT_NE(page, nullptr);
    return page;
  }
  static std::string MoveButton(const GUIStoreHouse& page) {
    return page.SelectModeText->GetText() + (page.ItemSwapCollider->enabled() ? " (on)" : " (off)");
  }
};

TEST_F(GUIStoreHouseTest, TheMoveButtonFollowsBothSelections) {
  Add(1, 60001, 1);
  Add(2, 60011, 2, ItemFlags::Store);
  GUIStoreHouse* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(MoveButton(*page), "선택 (off)");
  page->OnChangeSelectMode();
  EXPECT_EQ(page->Bag->m_CurState, Type_ItemSlotState::InventorySelectMode);
  EXPECT_EQ(page->Store->m_CurState, Type_ItemSlotState::StoreSelectMode);
  Items().SetInventorySelect(1);
  page->RefreshUI();
  EXPECT_EQ(MoveButton(*page), "창고로 (on)");
  EXPECT_EQ(page->Bag->SelectCount->GetText(), "골라 주세요");  // redrawn on the next count change
  page->Bag->ChangeSelectCount();
  EXPECT_EQ(page->Bag->SelectCount->GetText(), "1개 선택");
  Items().SetStoreSelect(2);
  page->RefreshUI();
  EXPECT_EQ(MoveButton(*page), "교환 (on)");
  Items().SetInventorySelect(1);
  page->RefreshUI();
  EXPECT_EQ(MoveButton(*page), "가방으로 (on)");
  // Back to the normal mode: both selections go.
  page->OnChangeDeselectMode();
  EXPECT_TRUE(Items().GetStoreSelects().empty());
  EXPECT_EQ(MoveButton(*page), "선택 (off)");
}

TEST_F(GUIStoreHouseTest, ASelectionMoveCountsTheRoomEachSideNeeds) {
  // Two weapons in the bag (one free weapon slot of three), two in storage.
  Add(1, 60001, 1);
  Add(2, 60002, 2);
  Add(3, 60001, 11, ItemFlags::Store);
  Add(4, 60002, 12, ItemFlags::Store);
  Add(5, 60061, 13, ItemFlags::Store, 4);  // a material the bag does not hold
  Add(6, 60041, 14, ItemFlags::Store, 2);  // a potion the bag holds
  Add(7, 60041, 3, ItemFlags::None, 1);
  GUIStoreHouse* page = Open();
  ASSERT_NE(page, nullptr);
  page->OnChangeSelectMode();

  // Two weapons out of storage, one into it: the bag needs 2 - 1 = 1 slot.
  Items().SetStoreSelect(11);
  Items().SetStoreSelect(12);
  Items().SetInventorySelect(1);
  page->SendButton();
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{R"(STORE_ITEM_SWAP {"InvenSlots":[1],"StoreSlots":[11,12],"InvenMoveSlots":null})"});
  // Without the one going in, the weapon tab is too full.
  Items().SetInventorySelect(1);
  page->SendButton();
  EXPECT_EQ(OpenBoxText(), "가방이 가득 찼습니다");
  boxes->GetOpenBox()->Press(GMessageBoxButton::OnlyOK);
  EXPECT_TRUE(TakeRequests().empty());

  // A potion whose kind the bag holds needs no bag slot; the material does.
  Items().ClearStoreSelects();
  Items().SetStoreSelect(14);
  page->SendButton();
  EXPECT_EQ(TakeRequests().size(), 1u);
  // With the consumable tab full, the material still needs a slot and is
  // refused, while the potion joins its stack.
  SetTabMaxima({0, 3, 3, 3, 3, 1});
  Items().ClearStoreSelects();
  Items().SetStoreSelect(13);
  page->SendButton();
  EXPECT_EQ(OpenBoxText(), "가방이 가득 찼습니다");
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  boxes->GetOpenBox()->Press(GMessageBoxButton::OnlyOK);
  EXPECT_TRUE(TakeRequests().empty());
  Items().ClearStoreSelects();
  Items().SetStoreSelect(14);
  page->SendButton();
  EXPECT_EQ(TakeRequests().size(), 1u);
  // A full storage refuses what needs its slots.
  Items().ClearStoreSelects();
  GStoreInfo::Get()->SetStoreMaxSlot(GStoreInfo::Get()->StoreSlotCurCount);
  Items().SetInventorySelect(1);
  Items().SetInventorySelect(2);
  page->SendButton();
  EXPECT_EQ(OpenBoxText(), "창고가 가득 찼습니다");
  boxes->GetOpenBox()->Press(GMessageBoxButton::OnlyOK);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GUIStoreHouseTest, OneItemMovesThroughItsPopupWithTheQuantityPopupForAStack) {
  auto sword = Add(1, 60001, 1);
  auto stack = Add(2, 60061, 2, ItemFlags::None, 5);
  auto stored = Add(3, 60011, 11, ItemFlags::Store);
  GUIStoreHouse* page = Open();
  ASSERT_NE(page, nullptr);
  GUIStoreHouseBag& bag = *page->Bag;

  bag.BagToStore(sword);  // a single piece: no quantity popup
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{
                                R"(STORE_ITEM_SWAP_AMOUNT {"InvenSlot":1,"StoreSlot":-1,"ItemAmount":1,"InvenMoveSlots":null})"});
  bag.BagToStore(stack);
  Step(3);
  GUIPopupItemDivide* divide = mgr->GetUI<GUIWindowPopupItemDivide>()->Divide();
  EXPECT_EQ(divide->Count->GetText(), "1개 보내기");
  divide->OnPlus();
  divide->OnConfirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{
                                R"(STORE_ITEM_SWAP_AMOUNT {"InvenSlot":2,"StoreSlot":-1,"ItemAmount":2,"InvenMoveSlots":null})"});
  page->Store->StoreToBag(stored);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{
                                R"(STORE_ITEM_SWAP_AMOUNT {"InvenSlot":-1,"StoreSlot":11,"ItemAmount":1,"InvenMoveSlots":null})"});

  // The last free storage slot still takes a single piece.
  GStoreInfo::Get()->SetStoreMaxSlot(GStoreInfo::Get()->StoreSlotCurCount + 1);
  bag.BagToStore(sword);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{
                                R"(STORE_ITEM_SWAP_AMOUNT {"InvenSlot":1,"StoreSlot":-1,"ItemAmount":1,"InvenMoveSlots":null})"});

  // Refusals: a stored item from the bag side, a full storage, a worn piece.
  EnableLog();
  bag.BagToStore(stored);
  EXPECT_TRUE(m_console->Contains("Can not make this case"));
  GStoreInfo::Get()->SetStoreMaxSlot(GStoreInfo::Get()->StoreSlotCurCount);
  bag.BagToStore(sword);
  EXPECT_EQ(OpenBoxText(), "창고 자리가 없습니다");
  boxes->GetOpenBox()->Press(GMessageBoxButton::OnlyOK);
  bag.BagToStore(Add(4, 60012, 4, ItemFlags::Equipped));
  EXPECT_EQ(OpenBoxText(), "장착을 풉니다");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GUIStoreHouseTest, StorageSlotsAreBoughtStepByStep) {
  GUIStoreHouse* page = Open();
  ASSERT_NE(page, nullptr);
  GUIStoreHouseStore& store = *page->Store;
  GStoreInfo::Get()->SetStoreMaxSlot(30);  // the basic 30: the first step, 50 crystals
  GUserDataMgr::Get()->Crystal = 49;
  store.AddSlot();
  EXPECT_EQ(OpenBoxText(), "크리스탈이 모자랍니다");
  boxes->GetOpenBox()->Press(GMessageBoxButton::OnlyOK);
  GUserDataMgr::Get()->Crystal = 50;
  store.AddSlot();
  EXPECT_EQ(OpenBoxText(), "50 크리스탈로 창고를 늘립니다");
  boxes->GetOpenBox()->Press(GMessageBoxButton::OK);
  // The shortage's OK opened the crystal shop; the question's OK buys.
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"NPC_SHOP_INFO ", "STORE_ADD_SLOT "}));
  GStoreInfo::Get()->SetStoreMaxSlot(50);  // 20 bought: no step left
  store.AddSlot();
  EXPECT_EQ(OpenBoxText(), "더 늘릴 수 없습니다");
  EXPECT_EQ(boxes->GetOpenBox()->Box().title, "알림");
}

TEST_F(GUIStoreHouseTest, ThePageDropsOnlyItsOwnRefreshWhenItCloses) {
  auto stack = Add(1, 60061, 1, ItemFlags::None, 3);
  GItemPopupMgr::Get()->ShowItemPopup(Type_ItemPopup::Right, stack, {});
  auto* wnd = Show<GUIWndStore>();
  ASSERT_NE(wnd, nullptr);
  EXPECT_FALSE(wnd->onBack());  // the key goes on to the character window
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  // The item popup still follows the item.
  stack->ItemData->StackCount = 9;
  Items().RefreshUI();
  auto* shell = mgr->GetUI<GUIWndItemRightPopup>();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->Holder().GetPopup()->BaseInfo->StackCount->GetText(), "9");
}

}  // namespace
