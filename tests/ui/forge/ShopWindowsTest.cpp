// The general shop and its purchase popup: the tabs of each OS column, the
// banner bars turning every 5 s, limits and free-purchase count-downs on the
// stepped real-time clock, and each check of a purchase with its shortcut.

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/types/Type_ShopTab.h"
#include "player/GUserDataMgr.h"
#include "player/social/GShopMgr.h"
#include "ui/forge/DrawWindowsTest.h"
#include "ui/forge/GUIShopPopUpWindow.h"
#include "ui/forge/GUIShopWindow.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"

namespace {

class ShopWindowsTest : public drawtest::DrawWindowsTest {
 protected:
  GUIShopWindow* OpenShop(Type_ShopTab tab) {
    auto* wnd = Opened(GUIShopWindow::ShowTab(tab));
    Step(2, kFrame);
    return wnd;
  }
  // By the parameter list, as the window framework shows it.
  GUIShopWindow* OpenShop(ObjectArray params) {
    auto* wnd = Show<GUIShopWindow>(std::move(params));
    Step(2, kFrame);
    return wnd;
  }
  // The first row of the list, bound by hand.
  GUIGeneralShop_HitSlot* Row(GUIShopWindow& shop) {
    auto rows = shop.gameObject()->GetComponentsInChildren<GUIGeneralShop_HitSlot>(true);
    return rows.empty() ? nullptr : rows.front();
  }
  GUIGeneralShop_PopUp* Popup(int32_t productId, bool freePass = false) {
    auto* wnd = Opened(mgr->OpenUI<GUIShopPopUpWindow>([=](GUIShopPopUpWindow& w) { w.Begin(productId, freePass); }));
    Step(2, kFrame);
    return wnd ? wnd->GetChildWnd<GUIGeneralShop_PopUp>() : nullptr;
  }
  static GUserDataMgr& User() { return *GUserDataMgr::Get(); }
};

TEST_F(ShopWindowsTest, EachTabListsTheGoodsOfTheDevicesOSColumnAndABadParameterOpensEquipment) {
  GUIShopWindow* shop = OpenShop(Type_ShopTab::Gold);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Category(), Type_ShopTab::Gold);
  EXPECT_EQ(shop->GeneralItems(), (std::vector<int32_t>{100, 7107}));
  shop->UpdateData(static_cast<int32_t>(Type_ShopTab::Equip));
  EXPECT_EQ(shop->GeneralItems(), (std::vector<int32_t>{7101, 7102, 7103}));
  shop->UpdateData(static_cast<int32_t>(Type_ShopTab::Crystal));  // the in-app goods
  EXPECT_EQ(shop->GeneralItems(), (std::vector<int32_t>{200, 300}));
  for (ObjectArray params : {ObjectArray{static_cast<int32_t>(Type_ShopTab::None)},
                             ObjectArray{static_cast<int32_t>(Type_ShopTab::Max)}, ObjectArray{std::string("x")},
                             ObjectArray{}, ObjectArray{static_cast<int32_t>(Type_ShopTab::Card), 1}}) {
    mgr->CloseUI<GUIShopWindow>(false);
    Step(2);
    shop = OpenShop(params);
    EXPECT_EQ(shop->Category(), Type_ShopTab::Equip);
    EXPECT_EQ(shop->ADLeft()->IsStart(), params.size() <= 1);
  }
  for (Type_ShopTab tab : {Type_ShopTab::None, Type_ShopTab::Max}) {
    mgr->CloseUI<GUIShopWindow>(false);
    Step(2);
    EXPECT_EQ(OpenShop(tab)->Category(), Type_ShopTab::Equip);
  }
  // A number in the list names the tab.
  mgr->CloseUI<GUIShopWindow>(false);
  Step(2);
  EXPECT_EQ(OpenShop(ObjectArray{static_cast<int32_t>(Type_ShopTab::Gold)})->Category(), Type_ShopTab::Gold);
  // Another OS column: a new window caches its own goods.
  mgr->CloseUI<GUIShopWindow>(true);
  m_engine->settings().platform = engine::RuntimePlatform::OSXPlayer;
  shop = OpenShop(Type_ShopTab::Equip);
  EXPECT_EQ(shop->GeneralItems(), (std::vector<int32_t>{7106}));
  EXPECT_TRUE(shop->ADLeft()->Datas().empty());
}

TEST_F(ShopWindowsTest, TheBannersTurnEveryFiveSecondsAndATapOnAnIndicatorShowsItsBanner) {
  GUIShopWindow* shop = OpenShop(Type_ShopTab::Equip);
  GUIGeneralShop_ADBar* left = shop->ADLeft();
  ASSERT_EQ(left->Datas().size(), 3u);
  EXPECT_EQ(left->m_Sprite->spriteName(), "Banner_01");
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    Wait(5.1f);
    seen.push_back(left->CurrentIndex());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(shop->ADRight()->Datas().size(), 1u);
  left->m_MenuTap->UpdateData(2);
  EXPECT_EQ(left->m_Sprite->spriteName(), "Banner_72");
}

TEST_F(ShopWindowsTest, ALimitShowsWhatIsLeftAndSoldOutOnceTheRecordsReachIt) {
  GUIShopWindow* shop = OpenShop(Type_ShopTab::Equip);
  GUIGeneralShop_HitSlot* row = Row(*shop);
  ASSERT_NE(row, nullptr);
  struct Case {
    int32_t id;
    int32_t bought;
    const char* limit;  // "" when hidden
    bool soldOut;
  };
  const Case cases[] = {{7101, 1, "계정 2/3", false}, {7101, 3, "", true}, {7102, 3, "", true},
                        {7102, 4, "", true},          {7103, 1, "월간 1/2", false}, {7103, 2, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " bought " + std::to_string(c.bought));
    row->SetValue({c.id, c.bought, 0.0f});
    EXPECT_EQ(Shown(row->m_SoldOut), c.soldOut);
    EXPECT_EQ(Shown(row->m_LimitCount), std::string(c.limit) != "");
    if (std::string(c.limit) != "") { EXPECT_EQ(row->m_LimitCount->GetText(), c.limit); }
  }
  // Marks: new hides hot and sale; hot hides sale.
  row->SetValue({7102, 0, 0.0f});
  EXPECT_TRUE(Shown(row->m_NewMark));
  EXPECT_FALSE(Shown(row->m_HotMark));
  row->SetValue({7101, 0, 0.0f});
  EXPECT_TRUE(Shown(row->m_HotMark));
  EXPECT_FALSE(Shown(row->m_SaleMark));
  EXPECT_EQ(row->m_Cost->GetText(), "1,500");
}

TEST_F(ShopWindowsTest, FreePurchasesCountDownOnTheRealClockToTheirFreeFace) {
  GUIShopWindow* shop = OpenShop(Type_ShopTab::Card);
  GUIGeneralShop_HitSlot* row = Row(*shop);
  ASSERT_NE(row, nullptr);
  row->SetValue({7104, 0, 10.0f});  // a cooldown of 10 s left
  EXPECT_TRUE(row->IsShowTime());
  EXPECT_TRUE(row->m_Btns->Active());  // the price face
  const std::string first = row->m_RemainLabel->GetText();
  Wait(3.0f);
  EXPECT_NE(row->m_RemainLabel->GetText(), first);
  EXPECT_TRUE(Shown(row->m_RemainLabel));
  Wait(7.5f);
  EXPECT_FALSE(row->IsShowTime());
  EXPECT_FALSE(Shown(row->m_RemainLabel));
  EXPECT_FALSE(row->m_Btns->Active());  // the free face

  // The daily free count: all used shows the count of none left; one left and no time the free face.
  row->SetValue({7105, 2, 100.0f});
  EXPECT_EQ(row->m_LimitCount->GetText(), "무료 0/2");
  EXPECT_TRUE(row->m_Btns->Active());
  row->SetValue({7105, 1, 0.0f});
  EXPECT_EQ(row->m_LimitCount->GetText(), "무료 1/2");
  EXPECT_FALSE(row->m_Btns->Active());
}

TEST_F(ShopWindowsTest, ThePurchaseChecksRoomThenMileageThenCurrencyAndOffersTheWayToEach) {
  User().Gold = 50;
  User().Crystal = 80;
  User().Mileage = 40;
  TakeRequests();
  // No room for goods without an item for the job: the bag, then the card window.
  Popup(7108)->On_Buy();
  EXPECT_EQ(BoxText(), "가방 공간 부족");
  ASSERT_TRUE(PressOk());
  Step(3);
  EXPECT_TRUE(Visible<GUIWndCharacterFlag>());
  SetCardRoom(2);
  Popup(7109)->On_Buy();
  EXPECT_EQ(BoxText(), "카드 공간 부족");
  ASSERT_TRUE(PressOk());
  Step(3);
  EXPECT_TRUE(Visible<GUICardDeck_MainWindow>());
  // A free purchase skips the currency, not the room.
  Popup(7101, true)->On_Buy();
  auto sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], R"(SHOP_BUY {"ShopId":7101,"UseMileage":false,"Count":0,"IsFirst":true})");
  GShopMgr::Get()->ClearPending();
  // Gold short: the box, whose OK asks for the gold tab.
  Popup(7101)->On_Buy();
  EXPECT_EQ(BoxText(), "골드 부족");
  ASSERT_TRUE(PressOk());
  sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("NPC_SHOP_INFO", 0), 0u);
  EXPECT_EQ(GShopMgr::Get()->GetShopType(), Type_ShopTab::Gold);
  GShopMgr::Get()->ClearPending();
  // Dark stones short: the card window's extraction tab.
  Popup(7110)->On_Buy();
  EXPECT_EQ(BoxText(), "암흑석 부족");
  boxes->Press(GMessageBoxButton::Cancel);
}

TEST_F(ShopWindowsTest, MileageIsSpentOnlyWhenTickedAndTheRequestSaysSo) {
  User().Crystal = 80;  // price 100, mileage 30
  User().Mileage = 40;
  TakeRequests();
  GUIGeneralShop_PopUp* popup = Popup(7107);
  EXPECT_TRUE(Shown(popup->m_UseMileage));
  EXPECT_EQ(popup->m_Cost->GetText(), "100");  // mileage goods: a plain number
  popup->On_UseMileage();
  EXPECT_EQ(popup->m_Cost->GetText(), "70");
  popup->On_Buy();
  auto sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], R"(SHOP_BUY {"ShopId":7107,"UseMileage":true,"Count":0,"IsFirst":true})");
  GShopMgr::Get()->ClearPending();
  // Unticked, 80 crystals do not pay 100.
  Popup(7107)->On_Buy();
  EXPECT_EQ(BoxText(), "수정 부족");
  boxes->Press(GMessageBoxButton::Cancel);
  // Ticked with too little mileage.
  User().Mileage = 10;
  popup = Popup(7107);
  popup->On_UseMileage();
  popup->On_Buy();
  EXPECT_EQ(BoxText(), "마일리지 부족");
  EXPECT_TRUE(TakeRequests().empty());
  boxes->Press(GMessageBoxButton::OnlyOK);
  // In-app goods: the placeholder.
  popup = Popup(300);
  EXPECT_TRUE(Shown(popup->m_InAppBtn));
  EXPECT_FALSE(Shown(popup->m_GeneralBuyBtn));
  popup->On_InApp();
  EXPECT_EQ(BoxText(), "[ TempUIStr ] 인앱결제");
}

}  // namespace
