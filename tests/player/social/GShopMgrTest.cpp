// The shop manager against the stand-in game server: each request kind keeps
// its own callbacks, so interleaved requests and replies complete their own
// (an info reply no longer runs a purchase's callbacks), a second purchase is
// refused while one is pending, and leaving the character drops what a lost
// reply would have left; plus the purchase records and checks.

#include "player/social/GShopMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "support/GameCamera.h"
#include "support/UITest.h"
#include "ui/forge/GUINpcShopWindow.h"
#include "ui/forge/GUIShopWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/bind/GUIDataWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "masterdata/types/Type_Goods.h"
#include "net/GConnectStatus.h"
#include "player/GUserDataMgr.h"
#include "player/PlayerTest.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"

namespace {

using testsupport::StandInGameServer;
using Op = OperationCode;

class GShopMgrTest : public playertest::PlayerTest {
 protected:
  std::string ExtraSql() const override {
    // 801: a gold goods to the weapon bag; 802: a cooled-down card draw; 803: by mail, limited to 2.
    return R"(
      INSERT INTO "Store_Goods" ("ID", "StoreTab", "GoodsType", "ProvideRoute", "ItemID01_Warrior", "PriceType",
        "PriceCount", "AccountLimit", "CharLimit", "MonthlyLimit", "FreePurchaseCooldown", "DailyFreePurchaseCount")
      VALUES (801, 4, 1, 2, 61001, 1, 100, 0, 0, 0, 0, 0), (802, 2, 14, 1, 0, 1, 0, 0, 0, 0, 60, 0),
             (803, 6, 1, 1, 0, 1, 10, 0, 2, 0, 0, 0);
      UPDATE "Item" SET "ItemCount" = 1 WHERE "ID" = 61001;
      -- 900 + n: a goods of each goods type n; 302: an adamantium product that sorts before 301.
      INSERT INTO "Store_Goods" ("ID", "StoreTab", "GoodsType", "ProvideRoute") VALUES
        (901, 4, 1, 1), (903, 2, 3, 1), (904, 2, 4, 1), (905, 4, 5, 1), (908, 2, 8, 1), (910, 2, 10, 1),
        (911, 2, 11, 1), (912, 2, 12, 1), (913, 2, 13, 1), (914, 2, 14, 1);
      INSERT INTO "NPC_ShopSecret" VALUES (302, 6, 0, 0, 0, 'Adam_Shield', 0, 3002, 1, 10, 40, '', '', 0, 0, 0, 0, 0);
      INSERT INTO "Type_UIGameString" VALUES
        (230027, 'Shop_PopUp_BuyComplete', '', 16400001, '', 'FFFFFF', 0),
        (9001301, 'System_Main_ContentsReady', '', 16400002, '', 'FFFFFF', 0);
      INSERT INTO "Lang_UIString_Kor" VALUES (16400001, '구매 완료'), (16400002, '준비 중');)";
  }
  // The windows the shop opens, through the interface's own typed shows: the
  // general shop with its tab, NPC shops with their kind, products and seconds
  // left, each by the class of the window shown.
  struct Windows : GUIDataWindows {
    struct Shown {
      std::string name;
      Type_ShopTab tab = Type_ShopTab::None;
      Type_NPC shop = Type_NPC::None;
      std::vector<int32_t> products{};
      int32_t left = 0;
    };
    std::vector<Shown> shown;
    bool visible = false;
    void ShowShop(const ShopWindowArgs& args) override {
      if (GUIShopWindow* wnd = GUIShopWindow::ShowTab(args.tab))
        shown.push_back(Shown{wnd->gameObject()->GetName(), args.tab});
    }
    void ShowNpcShop(const NpcShopWindowArgs& args) override {
      if (GUINpcShopWindow* wnd = GUINpcShopWindow::ShowGoods(args.shop, args.products, args.secondsLeft))
        shown.push_back(Shown{wnd->gameObject()->GetName(), Type_ShopTab::None, args.shop, args.products, args.secondsLeft});
    }
    bool IsShopVisible() override { return visible; }
  };
  void SetUp() override {
    PlayerTest::SetUp();
    // The shop window, loaded and hidden: purchases are recorded while it is loaded.
    testsupport::InstallInterfaceTemplates();
    ASSERT_NE(GGameCameraManager::Get(), nullptr);
    ASSERT_NE(GUIMgr::Get()->LoadUI<GUIShopWindow>(), nullptr);
    GDataWindows::Bind(std::shared_ptr<GDataWindows>(&windows, [](GDataWindows*) {}));
    SetSimulatedServer(false);
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  }
  void TearDown() override {
    PlayerTest::TearDown();
    testsupport::EndMainThreadReads();
  }
  static GUIShopWindow* ShopWindow() { return GUIMgr::Get()->GetUI<GUIShopWindow>(); }

  // The op codes the server has received since the login, in order.
  std::vector<int16_t> Sent() const {
    std::vector<int16_t> out;
    for (const auto& f : server.Messages())
      if (f.opCode != static_cast<int16_t>(Op::LOGIN_AUTH)) out.push_back(f.opCode);
    return out;
  }
  bool WaitSent(Op op, size_t n) { return server.WaitForMessages(static_cast<int16_t>(op), n); }
  static GShopMgr& Shop() { return *GShopMgr::Get(); }

  StandInGameServer server;
  testsupport::GameCameraView camera;
  Windows windows;
};

constexpr int16_t kInfo = static_cast<int16_t>(Op::NPC_SHOP_INFO);
constexpr int16_t kBuy = static_cast<int16_t>(Op::SHOP_BUY);

TEST_F(GShopMgrTest, InterleavedRequestsAndRepliesCompleteTheirOwnCallbacks) {
  EnableLog();
  NDShopInfo info;
  info.Items = {ShopItem{801, 1, 0}};
  Shop().ShowShop(Type_ShopTab::Gold);  // window closed: asks for the shop info
  Shop().Send_ShopBuyItem(801, true);   // a purchase while the info is on its way
  Shop().Send_ShopBuyItem(801, true);   // a second purchase: refused
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Waiting Some Shop Receive"));
  std::vector<std::string> npc;
  Shop().Send_NpcBuyItem(5, [&](const std::any&) { npc.push_back("npc ok"); }, [&](int32_t c) { npc.push_back("npc " + std::to_string(c)); });
  ASSERT_TRUE(WaitSent(Op::SHOP_BUY, 1));
  ASSERT_TRUE(WaitSent(Op::NPC_SHOP_INFO, 1));  // (the NPC purchase waits for the purchase)
  EXPECT_EQ(Sent(), (std::vector<int16_t>{kInfo, kBuy}));
  EXPECT_EQ(server.Messages().back().body, R"({"ShopId":801,"UseMileage":false,"Count":0,"IsFirst":true})");

  // The info reply opens the shop; it does not touch the purchase.
  EXPECT_TRUE(Shop().Recv_RequestInfo(&info, 0));
  EXPECT_EQ(Shop().GetShopType(), Type_ShopTab::None);
  EXPECT_TRUE(Shop().IsWaiting());
  // The purchase reply records the purchase and shows its box.
  ShopItem bought{801, 2, 0};
  EXPECT_TRUE(Shop().Recv_ShopBuyItem(&bought, 0));
  EXPECT_EQ(Shop().GetBuyCount(801), 2);
  EXPECT_NE(ShopWindow(), nullptr);  // the window's rows were rebound
  EXPECT_FALSE(Shop().IsWaiting());

  // Now the NPC purchase goes; its failure reaches only its own callback.
  Shop().Send_NpcBuyItem(5, [&](const std::any&) { npc.push_back("npc ok"); }, [&](int32_t c) { npc.push_back("npc " + std::to_string(c)); });
  ASSERT_TRUE(WaitSent(Op::NPC_SHOP_BUY, 1));
  EXPECT_EQ(server.Messages().back().body, R"({"ShopId":5,"Count":0})");
  EXPECT_FALSE(Shop().Recv_ShopBuyItem(nullptr, 0));  // a stray purchase reply: only a warning
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "NDNpcShopBuy data is Null"));
  EXPECT_FALSE(Shop().Recv_NpcBuyItem(nullptr, 1554));
  EXPECT_EQ(npc, std::vector<std::string>{"npc 1554"});
}

TEST_F(GShopMgrTest, LeavingTheCharacterDropsAPurchaseWhoseReplyWasLost) {
  Shop().Send_ShopBuyItem(801, false);
  ASSERT_TRUE(WaitSent(Op::SHOP_BUY, 1));
  EXPECT_TRUE(Shop().IsWaiting());
  GItemMgr::Get()->DestroyInstance();  // logout, character selection or reconnection
  EXPECT_FALSE(Shop().IsWaiting());
  Shop().Send_ShopBuyItem(801, false);
  ASSERT_TRUE(WaitSent(Op::SHOP_BUY, 2));
  EXPECT_EQ(server.Messages().back().body, R"({"ShopId":801,"UseMileage":false,"Count":0,"IsFirst":false})");
}

TEST_F(GShopMgrTest, RecordsAndTheChecksOfBuyingAgain) {
  NDShopInfo info;
  info.Items = {ShopItem{802, 1, 30}, ShopItem{803, 2, 0}};
  Shop().Recv_RequestInfo(&info, 0);
  Shop().AddData(ShopItem{802, 3, 30});  // replaced in place
  Shop().AddData(ShopItem{801, 1, 0});   // appended
  ASSERT_TRUE(Shop().GetBuyInfos());
  EXPECT_EQ(Shop().GetBuyInfos()->Items.front().Count, 3);
  EXPECT_EQ(Shop().GetBuyInfos()->Items.back().ItemId, 801);

  EXPECT_FALSE(Shop().CanBuyItem(802));  // a record and a cooldown
  EXPECT_FALSE(Shop().CanBuyItem(803));  // the character limit of 2 reached
  GUserDataMgr::Get()->UpdateGold(50);
  EXPECT_FALSE(Shop().CanRandom(801));   // cannot pay 100
  GUserDataMgr::Get()->UpdateGold(500);
  SetTabMaxima({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Shop().CheckSlot(Type_ProvideRoute::WeaponInventory, 61001), GShopMgr::eError::ItemSlotNotEnough);
  EXPECT_FALSE(Shop().CanRandom(801));
  SetTabMaxima({0, 10, 10, 10, 10, 10});
  EXPECT_TRUE(Shop().CanRandom(801));
  player.Job = 0;  // no job: no item, no room is enough
  EXPECT_FALSE(Shop().CanRandom(801));
  EXPECT_EQ(Shop().CheckSlot(Type_ProvideRoute::Mail, 0), GShopMgr::eError::Success);
  EXPECT_EQ(Shop().CheckSlot(Type_ProvideRoute::CardInventory, 61001), GShopMgr::eError::CardSlotNotEnough);

  // The cooled-down draw waits for its timer; the badge then clears its seconds.
  EXPECT_FALSE(Shop().CanNewMark(Type_ShopTab::Card));
  EXPECT_EQ(Shop().GetReservedNew().at(GShopMgr::NEW_FIRST), std::vector<int32_t>{802});
  Shop().NewMarkTimmer1();
  EXPECT_EQ(Shop().GetBuyTime(802), 0);
  EXPECT_TRUE(Shop().GetReservedNew().at(GShopMgr::NEW_FIRST).empty());
  EXPECT_TRUE(Shop().CanNewMark(Type_ShopTab::None));
}

TEST_F(GShopMgrTest, NpcShopsListTheirProductsInTabOrderAndOtherKindsOpenNothing) {
  EnableLog();
  struct Case {
    Type_NPC shop;
    int32_t group;
    const char* window;  // "" for none
    std::vector<int32_t> products;
  };
  const Case cases[] = {
      {Type_NPC::NPC_RelictBox, 1, "GUINpcShopLegacyWindow", {101, 103, 102}},  // any group; 5 and 5 in table order
      {Type_NPC::NPC_SecretShop, 1, "GUINpcShopSecretWindow", {201, 202}},
      {Type_NPC::NPC_SecretShop, 2, "GUINpcShopSecretWindow", {203}},
      {Type_NPC::NPC_SecretShop, 7, "GUINpcShopSecretWindow", {}},
      {Type_NPC::NPC_Adamantium, 0, "GUINpcShopAdamantiumWindow", {302, 301}},  // 302 sorts first
      {Type_NPC::NPC_CardMaking, 0, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shop) * 100 + c.group);
    m_console->Clear();
    windows.shown.clear();
    Shop().ShowNpcShop(c.shop);
    NDShopInfo info;
    info.GroupId = c.group;
    info.LeftSoconds = 77;
    ASSERT_TRUE(Shop().Recv_RequestInfo(&info, 0));
    if (!*c.window) {
      EXPECT_TRUE(windows.shown.empty());
      EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Wrong Type come in"));
      continue;
    }
    ASSERT_EQ(windows.shown.size(), 1u);
    EXPECT_EQ(windows.shown[0].name, c.window);
    EXPECT_EQ(windows.shown[0].shop, c.shop);
    EXPECT_EQ(windows.shown[0].products, c.products);
    EXPECT_EQ(windows.shown[0].left, 77);
    EXPECT_EQ(Shop().GetNpcDatas(), c.products);
  }
}

TEST_F(GShopMgrTest, TheCrystalTabIsNotOpenedFromEitherSideOfTheShowing) {
  NDShopInfo info;
  // The window closed: the info is asked for; its reply opens the window, but
  // not for the crystal tab, which shows the content-not-ready box instead.
  Shop().ShowShop(Type_ShopTab::Gold);
  ASSERT_TRUE(Shop().Recv_RequestInfo(&info, 0));
  ASSERT_EQ(windows.shown.size(), 1u);
  EXPECT_EQ(windows.shown[0].name, "GUIShopWindow");
  EXPECT_EQ(windows.shown[0].tab, Type_ShopTab::Gold);
  EXPECT_EQ(Shop().GetShopType(), Type_ShopTab::None);
  Shop().ShowShop(Type_ShopTab::Crystal);
  ASSERT_TRUE(Shop().Recv_RequestInfo(&info, 0));
  EXPECT_EQ(windows.shown.size(), 1u);
  EXPECT_EQ(OpenBoxText(), "준비 중");
  EXPECT_EQ(Shop().GetShopType(), Type_ShopTab::Crystal);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OnlyOK));

  // The window open: the tab is switched in place, the crystal tab refused.
  windows.visible = true;
  Shop().ShowShop(Type_ShopTab::Card);
  EXPECT_EQ(ShopWindow()->Category(), Type_ShopTab::Card);
  EXPECT_EQ(Shop().GetShopType(), Type_ShopTab::None);
  Shop().ShowShop(Type_ShopTab::Crystal);
  EXPECT_EQ(ShopWindow()->Category(), Type_ShopTab::Card);
  EXPECT_EQ(OpenBoxText(), "준비 중");
  EXPECT_EQ(windows.shown.size(), 1u);
}

TEST_F(GShopMgrTest, APurchaseShowsTheCompletionBoxUnlessItsDrawOpensAResult) {
  NDShopInfo info;
  Shop().Recv_RequestInfo(&info, 0);
  // Goods 900 + type, one of each kind of goods (the draws but the cooled-down
  // card draw open a result window of their own).
  struct Case {
    Type_Goods type;
    bool box;
  };
  const Case cases[] = {
      {Type_Goods::Normal, true},
      {Type_Goods::CardLottery, false},
      {Type_Goods::ItemLottery_TimeFree, false},
      {Type_Goods::LevelGift, true},
      {Type_Goods::CardFixLottery, false},
      {Type_Goods::ItemLottery, false},
      {Type_Goods::ItemFixLottery, false},
      {Type_Goods::CardLottery_TimeFree, false},
      {Type_Goods::ItemLottery_CoolTime, false},
      {Type_Goods::CardLottery_CoolTime, true},
  };
  for (const Case& c : cases) {
    const int32_t id = 900 + static_cast<int32_t>(c.type);
    SCOPED_TRACE(id);
    const size_t before = boxes->History().size();
    Shop().Recv_Success(std::any(ShopItem{id, 1, 0}));
    EXPECT_EQ(Shop().GetBuyCount(id), 1);  // recorded either way
    ASSERT_EQ(boxes->History().size(), before + (c.box ? 1 : 0));
    if (c.box) {
      EXPECT_EQ(boxes->History().back().message, "구매 완료");
      ASSERT_TRUE(boxes->Press(GMessageBoxButton::OnlyOK));
    }
  }
  // A goods without a row is recorded and shows none.
  const size_t before = boxes->History().size();
  Shop().Recv_Success(std::any(ShopItem{999, 1, 0}));
  EXPECT_EQ(boxes->History().size(), before);
}

TEST_F(GShopMgrTest, EachBagRouteChecksItsOwnBagTab) {
  // The tabs' maxima: index 1 weapon, 2 protection, 3 accessory, 4 avatar, 5 consumable.
  struct Case {
    Type_ProvideRoute route;
    int tab;
  };
  for (const Case& c : {Case{Type_ProvideRoute::WeaponInventory, 1}, Case{Type_ProvideRoute::ProtectionInventory, 2},
                        Case{Type_ProvideRoute::AccessoryInventory, 3}, Case{Type_ProvideRoute::AvatarInventory, 4},
                        Case{Type_ProvideRoute::RawMaterialInventory, 5}}) {
    SCOPED_TRACE(static_cast<int>(c.route));
    std::vector<int32_t> onlyThis(6, 0), allButThis(6, 10);
    onlyThis[static_cast<size_t>(c.tab)] = 10;
    allButThis[0] = 0;
    allButThis[static_cast<size_t>(c.tab)] = 0;
    SetTabMaxima(onlyThis);
    EXPECT_EQ(Shop().CheckSlot(c.route, 61001), GShopMgr::eError::Success);
    SetTabMaxima(allButThis);
    EXPECT_EQ(Shop().CheckSlot(c.route, 61001), GShopMgr::eError::ItemSlotNotEnough);
  }
  // Routes without a bag never lack room.
  for (Type_ProvideRoute route : {Type_ProvideRoute::None, Type_ProvideRoute::WeaponProtectionInventory,
                                  Type_ProvideRoute::GoodsInventory})
    EXPECT_EQ(Shop().CheckSlot(route, 61001), GShopMgr::eError::Success) << static_cast<int>(route);
}

}  // namespace
