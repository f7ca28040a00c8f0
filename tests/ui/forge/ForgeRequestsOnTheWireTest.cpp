// The forge's requests as the stand-in game server receives them over a real
// loopback connection, and what the client shows from the server's answer:
// reinforcement (925), promotion (926), extraction (929), and the carving
// requests add (932), swap (933), release (934) and level-up (935), through
// the client's own handlers.

#include <gtest/gtest.h>

#include <algorithm>

#include "handlers/KavraHandlerCatalog.h"
#include "net/KavraEngine.h"
#include "net/KavraHandlerList.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "ui/forge/ForgeWindowsTest.h"
#include "ui/forge/GUICarvingResult.h"
#include "ui/framework/GUIMgr.h"

namespace {

using forgetest::ItemPtr;
using Op = OperationCode;

// Each test drives a forge page through its own controls, lets the request cross a loopback socket
// to the scripted server, and then steps frames until the client's handlers have turned the reply
// into a visible result. Replies are scripted before the press that sends the request, and results
// are waited for, not read at once, because they arrive some frames later. Request bodies are
// compared as text, so field order counts.
class ForgeRequestsOnTheWireTest : public forgetest::ForgeWindowsTest {
 protected:
  void SetUp() override {
    ForgeWindowsTest::SetUp();
    SetSimulatedServer(false);
    auto handlers = CreateKavraHandlers();
    std::reverse(handlers.begin(), handlers.end());
    KavraEngine::Get()->HandlerDispatcher = std::make_unique<KavraHandlerList>(std::move(handlers));
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  }
  // The base fixture is torn down first and main-thread reads end after it; the server is a
  // member, so it outlives both steps.
  void TearDown() override {
    ForgeWindowsTest::TearDown();
    testsupport::EndMainThreadReads();
  }
  // The server answers `op` once with the code and body.
  void Answer(Op op, int16_t code, std::string body = "{}") {
    server.Script(static_cast<int16_t>(op), {testsupport::ServerReply{static_cast<int16_t>(op), code, std::move(body)}});
  }
  // The body of the first frame of the op the server received (waits for it).
  std::string Received(Op op) {
    if (!server.WaitForMessages(static_cast<int16_t>(op), 1)) return "(none)";
    for (const auto& f : server.Messages())
      if (f.opCode == static_cast<int16_t>(op)) return f.body;
    return "(none)";
  }
  bool Until(const std::function<bool()>& condition) { return testsupport::StepUntil(*m_engine, condition); }
  bool Shown(GUIForgeResultManager* result, const engine::Component* screen) {
    return result && screen && screen->gameObject()->activeSelf();
  }
  // Unlike Item(), opens both sockets. A group of 0 leaves the first socket empty at stone level
  // 0; any other group puts a level 1 stone there. The second socket gets no stone.
  static ItemPtr Sword(uint64_t id, int32_t slot, int32_t level, int32_t group) {
    auto d = Data(id, 63001, slot, ItemFlags::OpenSlot1 | ItemFlags::OpenSlot2);
    d->Level = level;
    d->Socket01 = group;
    d->SocketLv01 = group ? 1 : 0;
    Items().CreateItem(d);
    return Items().FindItem(id);
  }

  testsupport::StandInGameServer server;
};

TEST_F(ForgeRequestsOnTheWireTest, AReinforcementAnsweredByTheServerShowsItsResult) {
  auto main = Sword(1, 11, 2, 0);
  auto material = Item(2, 63001, 12);
  OpenForge(0);
  GUIReinforce* page = Reinforce();
  page->OnSlotClick(main);
  Step(2);
  ASSERT_TRUE(Tap(page->ItemScrollView.Get(), material));
  player.Gold = 100;
  Answer(Op::ITEM_UPGRADE_LEVEL_1, 0);
  page->ReinforceInfoPanel->OnConfirm();
  // The request names bag slots, not item ids: sword 1 lies in slot 11 and material 2 in slot 12.
  EXPECT_EQ(Received(Op::ITEM_UPGRADE_LEVEL_1), R"({"ItemSlot":11,"Material":[12],"IsUpgrade":false})");
  ASSERT_TRUE(Until([&] { return Result() && Shown(Result(), Result()->Reinforce.Get()); }));
}

TEST_F(ForgeRequestsOnTheWireTest, APromotionAnsweredByTheServerFliesTheMaterialsAndShowsItsResult) {
  auto main = Sword(1, 11, 30, 0);
  Item(2, 10005, 20, 1, 0, ItemFlags::None, 3);
  Item(3, 10025, 21, 1, 0, ItemFlags::None, 1);
  OpenForge(1);
  GUIPromotion* page = Promotion();
  page->OnSlotClick(main);
  Step(2);
  player.Gold = 1000;
  Answer(Op::ITEM_UPGRADE_LEVEL_2, 0, R"({"MaterialList": [{"ItemId": 10005, "ItemCount": 3}]})");
  page->PromotionInfoPanel->OnConfirm();
  EXPECT_NE(Received(Op::ITEM_UPGRADE_LEVEL_2).find(R"("ItemSlot":11,"ItemTree":1)"), std::string::npos);
  // The touch block is awaited before the result screen because it accompanies the flight of the
  // materials; the opposite order could miss it.
  ASSERT_TRUE(Until([&] { return mgr->IsVisible<GUIBlockTouchEventWindow>(); }));
  ASSERT_TRUE(Until([&] { return Result() && Shown(Result(), Result()->Promotion.Get()); }));
  // Exactly one usage line is expected for the first material, whose three pieces the reply lists
  // as one entry.
  EXPECT_EQ(Tracked("장비아이템 승급재료1").size(), 1u);
}

TEST_F(ForgeRequestsOnTheWireTest, TheCarvingRequestsAnsweredByTheServerShowTheirResults) {
  SetTabMaxima({0, 50, 50, 50, 50, 50});
  auto main = Sword(1, 11, 1, 71);
  auto same = Item(2, 64001, 40);
  auto other = Item(3, 64002, 42);
  OpenForge(2);
  GUICarving* page = Carving();
  GUICarvingInfo* info = page->CarvingInfoPanel.Get();
  // A failed ASSERT inside this lambda leaves only the lambda, not the test.
  const auto confirmResult = [&] {
    ASSERT_TRUE(Until([&] { return Result() && Result()->IsEnd; }));
    Result()->OnConfirm();
    Step(2);
  };

  struct Case {
    const char* name;
    Op op;
    int32_t socket;
    bool swap;
    const char* body;
  };
  // The sword starts with a stone in socket 1 and none in socket 2, so 2 suits the add and 1 the
  // swap. Both rounds tap the same stone in slot 42, so its row must still be listed after the
  // first answer.
  for (const Case& c : {Case{"add", Op::ITEM_ADD_STONE, 2, false, R"({"ItemSlot":11,"StoneSlot":42,"SocketIndex":2})"},
                        Case{"swap", Op::ITEM_STONE_SWAP, 1, true, R"({"ItemSlot":11,"SocketIndex":1,"StoneSlot":42})"}}) {
    SCOPED_TRACE(c.name);
    page->OnSlotItemClick(main);
    info->OnStartChange(c.socket);
    Step(2);
    ASSERT_TRUE(Tap(page->StoneScrollView.Get(), other));
    Answer(c.op, 0);
    if (c.swap) info->OnSwapStoneConfirm();
    else info->OnAddStoneConfirm();
    EXPECT_EQ(Received(c.op), c.body);
    ASSERT_TRUE(Until([&] { return Result() && Shown(Result(), Result()->Carving.Get()); }));
    EXPECT_TRUE(Result()->Carving->AddStoneGroup->activeSelf());
    confirmResult();
  }

  page->OnSlotItemClick(main);
  info->OnLevelUp1();
  Step(2);
  ASSERT_TRUE(Tap(page->StoneScrollView.Get(), same));
  player.Gold = 1000;
  // This confirm only opens the upgrade popup; the request leaves on the popup's own confirm, so
  // the reply can be scripted in between.
  info->OnLevelupConfirm();
  ASSERT_TRUE(Until([&] { return mgr->IsVisible<GUIWindowCarvingUpgradePopup>(); }));
  Answer(Op::ITEM_UPGRADE_STONE, 0);
  mgr->GetUI<GUIWindowCarvingUpgradePopup>()->Popup()->OnConfirm();
  EXPECT_EQ(Received(Op::ITEM_UPGRADE_STONE), R"({"ItemSlot":11,"SocketSlot":1,"MaterialStoneSlot":40})");
  ASSERT_TRUE(Until([&] { return Result() && Shown(Result(), Result()->Carving.Get()); }));
  EXPECT_TRUE(Result()->Carving->UpgradeStoneGroup->activeSelf());
  confirmResult();

  page->OnSlotItemClick(main);
  GUserDataMgr::Get()->Dena = 1000;
  Answer(Op::ITEM_REMOVE_STONE, 0);
  info->OnReleaseHolystone1();
  ForgeWindowsTest::Answer(true);
  // Release counts sockets from 0, while the level-up above sends 1 for the same first socket.
  EXPECT_EQ(Received(Op::ITEM_REMOVE_STONE), R"({"ItemSlot":11,"SocketSlot":0})");
  ASSERT_TRUE(Until([&] { return OpenBoxText() == " Lv.1 해제"; }));
}

TEST_F(ForgeRequestsOnTheWireTest, AnExtractionAnsweredByTheServerOpensTheBonusPopupAndARefusalSaysWhy) {
  auto helmet = Item(1, 63003, 12);
  SetTabMaxima({0, 50, 50, 50, 50, 50});
  player.Gold = 5000;
  OpenForge(3);
  GUIExtract* page = Extraction();
  // The helmet is listed on the defence tab, so the tab is switched and given frames to fill
  // before the tap.
  page->Defnece();
  Step(2);
  ASSERT_TRUE(Tap(page->ScrollView.Get(), helmet));
  Answer(Op::ITEM_EXTRACT, 0,
         R"({"RewardItemCount": [3, 0, 1], "RewardItemBonusCount": [1, 0, 0], "IsLuck": [false, false, false],
             "TotalGold": 3800})");
  page->Extract();
  ForgeWindowsTest::Answer(true);
  EXPECT_EQ(Received(Op::ITEM_EXTRACT), R"({"SelectSlot":[12],"RewardItemCount":null,"RewardItemBonusCount":null,"IsLuck":null,"TotalGold":0})");
  ASSERT_TRUE(Until([&] { return mgr->IsVisible<GUIWindowExtractBonus>(); }));
  Step(2);  // the popup fills itself in its show
  GUIExtractBonus* bonus = mgr->GetUI<GUIWindowExtractBonus>()->Part();
  EXPECT_EQ(Text(bonus->FirstItemCount), "3개 +1");
  EXPECT_EQ(Text(bonus->ThirthItemCount), "1개");
  EXPECT_TRUE(Until([&] { return player.Gold == 3800; }));
  bonus->Confirm();
  Step(2);

  // The reply did not take the helmet out of the bag, so it can be tapped again, and the remaining
  // 3800 gold still covers the 1200 price.
  ASSERT_TRUE(Tap(page->ScrollView.Get(), helmet));
  Answer(Op::ITEM_EXTRACT, 1103, "");
  page->Extract();
  ForgeWindowsTest::Answer(true);
  // The question box was closed by the press before, so any text now comes from the refusal. The
  // earlier bonus popup was confirmed away, which lets the next check prove that no new one
  // opened.
  ASSERT_TRUE(Until([&] { return !OpenBoxText().empty(); }));
  EXPECT_FALSE(mgr->IsVisible<GUIWindowExtractBonus>());
}

}  // namespace
