// The shop manager against the stand-in game server: each request kind keeps
// its own callbacks, so interleaved requests and replies complete their own
// (an info reply no longer runs a purchase's callbacks), a second purchase is
// refused while one is pending, and leaving the character drops what a lost
// reply would have left; plus the purchase records and checks.

#include "player/social/GShopMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/GConnectStatus.h"
#include "player/GUserDataMgr.h"
#include "player/PlayerTest.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"

namespace {

using testsupport::StandInGameServer;
using Op = OperationCode;

class GShopMgrTest : public playertest::PlayerTest, public GShopWindowSeam {
 protected:
  std::string ExtraSql() const override {
    // 801: a gold goods to the weapon bag; 802: a cooled-down card draw; 803: by mail, limited to 2.
    return R"(
      INSERT INTO "Store_Goods" ("ID", "StoreTab", "GoodsType", "ProvideRoute", "ItemID01_Warrior", "PriceType",
        "PriceCount", "AccountLimit", "CharLimit", "MonthlyLimit", "FreePurchaseCooldown", "DailyFreePurchaseCount")
      VALUES (801, 4, 1, 2, 61001, 1, 100, 0, 0, 0, 0, 0), (802, 2, 14, 1, 0, 1, 0, 0, 0, 0, 60, 0),
             (803, 6, 1, 1, 0, 1, 10, 0, 2, 0, 0, 0);
      UPDATE "Item" SET "ItemCount" = 1 WHERE "ID" = 61001;)";
  }
  void SetUp() override {
    PlayerTest::SetUp();
    GSeams::Bind(GSeams::Borrow<GShopWindowSeam>(*this));
    simulatedServer = false;
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  }
  void TearDown() override {
    PlayerTest::TearDown();
    testsupport::EndMainThreadReads();
  }
  bool IsShopWindowLoaded() override { return windowLoaded; }
  void UpdateSlot(int32_t id) override { slots.push_back(id); }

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
  bool windowLoaded = true;
  std::vector<int32_t> slots;
};

constexpr int16_t kInfo = static_cast<int16_t>(Op::NPC_SHOP_INFO);
constexpr int16_t kBuy = static_cast<int16_t>(Op::SHOP_BUY);
constexpr int16_t kNpcBuy = static_cast<int16_t>(Op::NPC_SHOP_BUY);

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
  EXPECT_EQ(slots, std::vector<int32_t>{801});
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

}  // namespace
