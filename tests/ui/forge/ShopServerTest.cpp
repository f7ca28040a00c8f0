// Against a stand-in game server over loopback TCP, with the client's own
// message handlers: a pack and a box opened from the bag reach their reveals,
// a purchase with mileage carries the choice and is recorded, and an NPC
// shop's purchase is counted on its row.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "handlers/KavraHandlerCatalog.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "player/social/GShopMgr.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "ui/forge/DrawWindowsTest.h"
#include "ui/forge/GUINpcShopWindow.h"
#include "ui/forge/GUIPopupRandomBox.h"
#include "ui/forge/GUIRandomCardStep1.h"
#include "ui/forge/GUIRandomItemOpen.h"
#include "ui/forge/GUIShopPopUpWindow.h"
#include "ui/forge/GUIShopWindow.h"
#include "ui/items/GUIPopupItemDivide.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"

namespace {

using Op = OperationCode;
using testsupport::ServerFrame;
using testsupport::ServerReply;

// Scripting, waiting and reading bodies all go through this one conversion, so a reply is
// registered under the same code that a test later waits on.
int16_t Code(Op op) { return static_cast<int16_t>(op); }

// Each test waits in two stages. WaitForMessages shows that the request has reached the server,
// and StepUntil then runs the engine until the client's handler has acted on the scripted reply.
// Checking the client state straight after the first wait would be too early, because the reply is
// only handled while the engine steps.
class ShopServerTest : public drawtest::DrawWindowsTest {
 protected:
  KavraEngine::HandlerSet Handlers() const override { return CreateKavraHandlers(); }
  void SetUp() override {
    DrawWindowsTest::SetUp();
    SetSimulatedServer(false);
    // The connection needs the engine made by the base SetUp, so it comes after it. A failed
    // connection ends SetUp here, and gtest then skips the test body.
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
    // The server's answers, from the requests.
    server.Script(Code(Op::CARD_RANDOMBOX), [](const ServerFrame& f) {
      const auto req = boost::json::parse(f.body).as_object();
      // The slot is echoed from the request, so the script holds for whichever bag slot a test
      // opens.
      const std::string body = R"({"Slot":)" + std::to_string(req.at("Slot").as_int64()) +
                               R"(,"IsFirst":true,"ShopId":0,"List":[1,1,1]})";
      return std::vector<ServerReply>{{Code(Op::CARD_RANDOMBOX), 0, body}};
    });
    server.Script(Code(Op::ITEM_RANDOMBOX), [](const ServerFrame& f) {
      const auto req = boost::json::parse(f.body).as_object();
      // Count and Slot are echoed, but List has one entry whatever Count was asked for.
      const std::string body = R"({"Count":)" + std::to_string(req.at("Count").as_int64()) + R"(,"Slot":)" +
                               std::to_string(req.at("Slot").as_int64()) +
                               R"(,"IsFirst":true,"ShopId":0,"List":[{"ItemId":60001,"Count":1}]})";
      return std::vector<ServerReply>{{Code(Op::ITEM_RANDOMBOX), 0, body}};
    });
    server.Script(Code(Op::SHOP_BUY), [](const ServerFrame& f) {
      const auto req = boost::json::parse(f.body).as_object();
      // The requested ShopId comes back under the name ItemId, so a purchase of 7107 is answered
      // with ItemId 7107. Count is 1 although the tested request carries 0.
      const std::string body = R"({"ItemId":)" + std::to_string(req.at("ShopId").as_int64()) + R"(,"Count":1,"LeftSeconds":0})";
      return std::vector<ServerReply>{{Code(Op::SHOP_BUY), 0, body}};
    });
    server.Script(Code(Op::NPC_SHOP_BUY), [](const ServerFrame& f) {
      const auto req = boost::json::parse(f.body).as_object();
      // Unlike the SHOP_BUY reply, this one keeps the field name ShopId.
      const std::string body = R"({"ShopId":)" + std::to_string(req.at("ShopId").as_int64()) + R"(,"Count":1})";
      return std::vector<ServerReply>{{Code(Op::NPC_SHOP_BUY), 0, body}};
    });
  }
  void TearDown() override {
    // Reading stops before the base fixture is taken down, so no late frame is handled by an
    // engine that is being dismantled.
    testsupport::EndMainThreadReads();
    DrawWindowsTest::TearDown();
  }
  // The cast gives null when the popup shown for the item is of another kind. The steps let the
  // popup settle before a test presses anything on it.
  GUIPopupRandomBox* OpenPopup(const std::shared_ptr<GItem>& item) {
    auto* part = dynamic_cast<GUIPopupRandomBox*>(GItemPopupMgr::Get()->ShowRandomPopup(Type_ItemPopup::Right, item));
    Step(3);
    return part;
  }
  // As a member, the server exists before SetUp connects to it and outlives TearDown.
  testsupport::StandInGameServer server;
};

TEST_F(ShopServerTest, APackAndABoxFromTheBagReachTheirReveals) {
  // Opening a pack raises a message box first; the request is expected only after its OK.
  OpenPopup(Add(1, 70001, 4, ItemFlags::None, 2))->Open();
  ASSERT_TRUE(PressOk());
  ASSERT_TRUE(server.WaitForMessages(Code(Op::CARD_RANDOMBOX), 1));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWndRandomCardStep1>(); }));

  // The pack's reveal is closed so that the second half starts without it.
  mgr->CloseUI<GUIWndRandomCardStep1>(false);
  GUIPopupRandomBox* box = OpenPopup(Add(2, 70003, 9, ItemFlags::None, 3));
  box->Open();
  Step(2);
  // With several boxes in the stack, Open asks how many to use, so the request waits for the
  // divide window's confirmation.
  auto* divide = mgr->GetUI<GUIWindowPopupItemDivide>();
  ASSERT_NE(divide, nullptr);
  divide->Divide()->OnConfirm();  // one box
  ASSERT_TRUE(server.WaitForMessages(Code(Op::ITEM_RANDOMBOX), 1));
  EXPECT_NE(server.Bodies(Code(Op::ITEM_RANDOMBOX)).back().find(R"("Count":1)"), std::string::npos);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWndRandomItemOpen>(); }));
  // Three boxes were added and one was opened, which leaves 2.
  EXPECT_EQ(Items().RemainBoxCount, 2);
}

TEST_F(ShopServerTest, APurchaseWithMileageCarriesTheChoiceAndIsRecorded) {
  ASSERT_NE(mgr->LoadUI<GUIShopWindow>(), nullptr);
  NDShopInfo info;
  GShopMgr::Get()->Recv_RequestInfo(&info, 0);
  // Neither balance pays alone: 7107 costs 100 crystals, or 70 with 30 mileage. With 80 crystals
  // the purchase passes only if the ticked mileage is really applied.
  GUserDataMgr::Get()->Crystal = 80;
  GUserDataMgr::Get()->Mileage = 40;
  auto* wnd = Opened(mgr->OpenUI<GUIShopPopUpWindow>([](GUIShopPopUpWindow& w) { w.Begin(7107); }));
  GUIGeneralShop_PopUp* popup = wnd->GetChildWnd<GUIGeneralShop_PopUp>();
  popup->On_UseMileage();
  popup->On_Buy();
  ASSERT_TRUE(server.WaitForMessages(Code(Op::SHOP_BUY), 1));
  // The whole body is compared as text, so the order of its fields matters as well as their
  // values.
  EXPECT_EQ(server.Bodies(Code(Op::SHOP_BUY)).back(), R"({"ShopId":7107,"UseMileage":true,"Count":0,"IsFirst":true})");
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GShopMgr::Get()->GetBuyCount(7107) == 1; }));
}

TEST_F(ShopServerTest, AnNpcPurchaseIsCountedOnItsRow) {
  GUserDataMgr::Get()->Gold = 1000;
  auto* wnd = Opened(GUINpcShopWindow::ShowGoods(Type_NPC::NPC_SecretShop, {7201}, 60));
  Step(2);
  auto rows = wnd->gameObject()->GetComponentsInChildren<GUINpcShop_SecretSlot>(true);
  ASSERT_FALSE(rows.empty());
  GUINpcShop_SecretSlot* row = rows.front();
  // The row is bound by hand with nothing bought yet, so the count of 1 below can only come from
  // the reply.
  row->SetValue({7201, 0});
  row->Send();
  ASSERT_TRUE(server.WaitForMessages(Code(Op::NPC_SHOP_BUY), 1));
  EXPECT_EQ(server.Bodies(Code(Op::NPC_SHOP_BUY)).back(), R"({"ShopId":7201,"Count":0})");
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return row->BuyCount() == 1; }));
  EXPECT_EQ(BoxText(), "구매 완료");
}

}  // namespace
