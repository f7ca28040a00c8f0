// The item windows' requests as the game server receives them over a real
// loopback connection: equip, swap and unequip from the popup's centre button,
// a sale of part of a stack through the quantity popup, storage moves, the
// bag and storage slot purchases and the equipment page's set change and bag
// slot purchase.

#include <gtest/gtest.h>

#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "player/items/GStoreInfo.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/WireWaits.h"
#include "ui/items/GUIEquipment.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIPopupItemDivide.h"
#include "ui/items/GUIStoreHouse.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"

namespace {

using Op = OperationCode;

// The base fixture records requests itself; here that is switched off and the client sends them to
// the server member, so a test compares the JSON body that arrived. Each test drives a window and
// waits with Received; Count then shows that no further request of that op came.
class ItemRequestsOnTheWireTest : public itemtest::ItemWindowsTest {
 protected:
  void SetUp() override {
    ItemWindowsTest::SetUp();
    SetSimulatedServer(false);
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  }
  void TearDown() override {
    ItemWindowsTest::TearDown();
    testsupport::EndMainThreadReads();
  }
  // The bar of the item's popup with the default buttons.
  GUIPopupButtonCtrl* Popup(const std::shared_ptr<GItem>& item) {
    auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(
        GItemPopupMgr::Get()->ShowItemPopup(Type_ItemPopup::Right, item, {}));
    if (bar) bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Default, item);
    Step(3);
    return bar;
  }
  // The body of the n-th frame of the op the server received (waits for it).
  std::string Received(Op op, size_t n = 1) {
    if (!server.WaitForMessages(static_cast<int16_t>(op), n)) return "(none)";
    size_t seen = 0;
    // n counts from 1, and only frames of this op raise seen because the increment stands behind
    // the comparison: with frames A, B, A the second A is the third frame of the list.
    for (const auto& f : server.Messages())
      if (f.opCode == static_cast<int16_t>(op) && ++seen == n) return f.body;
    return "(none)";
  }
  // Does not wait: it counts what has arrived so far. Call it after Received or SettleSent, or a
  // request still under way is missed.
  size_t Count(Op op) const {
    size_t n = 0;
    for (const auto& f : server.Messages()) n += f.opCode == static_cast<int16_t>(op);
    return n;
  }

  testsupport::StandInGameServer server;
};

TEST_F(ItemRequestsOnTheWireTest, TheCentreButtonEquipsSwapsAndUnequips) {
  auto worn = Add(1, 60012, 21, ItemFlags::Equipped);
  auto bag = Add(2, 60011, 22);
  // Slot 21 is worn in the place the bag item would take, so the button asks for a swap, worn slot
  // first.
  Popup(bag)->CenterButton();
  EXPECT_EQ(Received(Op::ITEM_SWAP_INV), R"({"Slot1":21,"Slot2":22})");
  Popup(worn)->CenterButton();
  EXPECT_EQ(Received(Op::ITEM_UNEQUIP), R"({"EquipSlot":2})");
  // With the worn item gone from the store its place is free, and the same button on the same bag
  // item now sends an equip instead of a swap.
  Drop(worn);
  Popup(bag)->CenterButton();
  EXPECT_EQ(Received(Op::ITEM_EQUIP), R"({"EquipSlot":2,"InvenSlot":22})");
}

TEST_F(ItemRequestsOnTheWireTest, PartOfAStackIsSoldAndAStaleSlotSendsNothing) {
  auto stack = Add(1, 60061, 31, ItemFlags::None, 5);
  Popup(stack)->RightButton();
  Step(3);
  GUIPopupItemDivide* divide = mgr->GetUI<GUIWindowPopupItemDivide>()->Divide();
  // One step up gives 2 of the stack of 5, the count the sale must carry.
  divide->OnPlus();
  divide->OnConfirm();
  EXPECT_EQ(Received(Op::ITEM_SELL), R"({"SelectSlot":[31],"SelectSlotCount":[2],"TotalGold":0})");

  Popup(stack)->RightButton();
  Step(3);
  // The item goes while the quantity popup is still open, so the confirmation no longer finds it
  // and ends in the error box.
  Drop(stack);
  mgr->GetUI<GUIWindowPopupItemDivide>()->Divide()->OnConfirm();
  EXPECT_EQ(OpenBoxText(), "[Error]NotExistItem.");
  // Count sees only arrived frames; without this wait a second sale still on its way would be
  // missed and the count of 1 would prove nothing.
  ASSERT_TRUE(testsupport::SettleSent(*m_engine, server));
  EXPECT_EQ(Count(Op::ITEM_SELL), 1u);
}

TEST_F(ItemRequestsOnTheWireTest, StorageMovesAndSlotPurchasesReachTheServer) {
  SetTabMaxima({0, 3, 3, 3, 3, 3});
  GStoreInfo::Get()->SetStoreMaxSlot(30);
  GUserDataMgr::Get()->Crystal = 100;
  Add(1, 60001, 1);
  Add(2, 60011, 11, ItemFlags::Store);
  auto* wnd = Show<GUIWndStore>();
  ASSERT_NE(wnd, nullptr);
  GUIStoreHouse* page = wnd->GetChildWnd<GUIStoreHouse>();
  ASSERT_NE(page, nullptr);

  page->Bag->BagToStore(Items().FindItem(1));
  EXPECT_EQ(Received(Op::STORE_ITEM_SWAP_AMOUNT),
            R"({"InvenSlot":1,"StoreSlot":-1,"ItemAmount":1,"InvenMoveSlots":null})");
  page->OnChangeSelectMode();
  Items().SetStoreSelect(11);
  page->SendButton();
  EXPECT_EQ(Received(Op::STORE_ITEM_SWAP), R"({"InvenSlots":[],"StoreSlots":[11],"InvenMoveSlots":null})");

  page->Store->AddSlot();
  boxes->GetOpenBox()->Press(GMessageBoxButton::OK);
  EXPECT_NE(Received(Op::STORE_ADD_SLOT), "(none)");
  page->Bag->OnAddSlot();  // the weapon tab
  if (boxes->GetOpenBox()) boxes->GetOpenBox()->Press(GMessageBoxButton::OK);
  EXPECT_EQ(Received(Op::INVEN_ADD_SLOT), R"({"Category":1})");
}

TEST_F(ItemRequestsOnTheWireTest, TheEquipmentPageChangesSetsOnlyWhenDifferentAndBuysBagSlots) {
  SetTabMaxima({0, 30, 40, 50, 60, 70});
  GUserDataMgr::Get()->Crystal = 300;
  auto* wnd = Show<GUIWndEquipment>();
  ASSERT_NE(wnd, nullptr);
  GUIEquipment* page = wnd->m_Equipment.Get();
  ASSERT_NE(page, nullptr);

  // Must send nothing: a request from here would be the first frame, and the body compared below
  // would not be that of EquipSet3, which goes out as id 2.
  page->EquipSet1();  // the current set
  page->EquipSet3();
  EXPECT_EQ(Received(Op::ITEM_CHANGE_EQUIP_SET), R"({"EquipSetId":2})");
  EXPECT_EQ(Count(Op::ITEM_CHANGE_EQUIP_SET), 1u);

  // The purchase is for the tab in view: after this switch the category is 2, against 1 for the
  // weapon tab in the storage test.
  page->Defnece();
  page->OnAddSlot();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  boxes->GetOpenBox()->Press(GMessageBoxButton::OK);
  EXPECT_EQ(Received(Op::INVEN_ADD_SLOT), R"({"Category":2})");
}

}  // namespace
