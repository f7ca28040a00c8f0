// The reveals on fixed frame steps: a card pack from the answer through the
// tapped pack, the flying backs and the flash to the dealt, floating and
// turned cards, and an item box through the roulette to its rewards; each
// result reaches its end state and its confirm button, for no entry, one,
// seven and more than ten.

#include <gtest/gtest.h>

#include "engine/widgets/Widget.h"
#include "masterdata/tables/DBC_Card.h"
#include "net/protocol/GRewardInfo.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/forge/DrawWindowsTest.h"
#include "ui/forge/GUIRandomCardStep1.h"
#include "ui/forge/GUIRandomCardStep3.h"
#include "ui/forge/GUIRandomItemOpen.h"
#include "ui/forge/GUIRandomItemResult.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"

namespace {

class DrawRoadTest : public drawtest::DrawWindowsTest {
 protected:
  static std::vector<const DBC_Card*> Cards(size_t n) {
    const auto& rows = DBC_Card::Select();
    std::vector<const DBC_Card*> out;
    for (size_t i = 0; i < n && !rows.empty(); ++i) out.push_back(rows[i % rows.size()]);
    return out;
  }
  static std::vector<GRewardInfo> Rewards(size_t n) {
    std::vector<GRewardInfo> out;
    for (size_t i = 0; i < n; ++i) out.push_back({i % 2 ? 60002 : 60001, static_cast<int32_t>(i + 1)});
    return out;
  }
  GUIRandomCardStep3* CardResult() { return mgr->GetUI<GUIWndRandomCardStep3>()->Part(); }
  GUIRandomItemResult* ItemResult() { return mgr->GetUI<GUIWndRandomItemResult>()->Part(); }
};

TEST_F(DrawRoadTest, APackFloatsWaitsForOneTapAndItsBacksFlyIntoTheFlash) {
  Add(1, 70001, 4, ItemFlags::None, 3);
  ASSERT_TRUE(Items().SavePreBoxData(4, 1));
  Items().OpenCardPack(Cards(7), 4);
  Step(3, kFrame);
  ASSERT_TRUE(Visible<GUIWndRandomCardStep1>());
  GUIRandomCardStep1* step1 = mgr->GetUI<GUIWndRandomCardStep1>()->Part();
  // A tap while the pack still grows is taken; the second is ignored.
  step1->ClickCard();
  step1->ClickCard();
  EXPECT_TRUE(step1->IsWait());
  Wait(step1->WaitSecond + 0.2f);
  ASSERT_TRUE(Visible<GUIWndRandomCardStep2>());
  GUIRandomCardStep2* step2 = mgr->GetUI<GUIWndRandomCardStep2>()->Part();
  EXPECT_EQ(step2->Cards().size(), 7u);
  EXPECT_FALSE(Visible<GUIWindowGUIEffect>());
  Wait(1.0f);  // seven backs, 0.1 s apart, the last 0.3 s in flight
  EXPECT_TRUE(Visible<GUIWindowGUIEffect>());
  EXPECT_FALSE(Visible<GUIWndRandomCardStep1>());
  EXPECT_FALSE(Visible<GUIWndRandomCardStep2>());
  EXPECT_FALSE(Visible<GUIWndRandomCardStep3>());
  Wait(2.6f);  // the flash
  ASSERT_TRUE(Visible<GUIWndRandomCardStep3>());
  EXPECT_EQ(CardResult()->ResultCount(), 7);
  EXPECT_FALSE(mgr->GetUI<GUIWndRandomCardStep3>()->onBack() && CardResult()->IsEnd());
}

TEST_F(DrawRoadTest, TheCardsAreDealtThenTurnByTapOrAllAtOnceAndTheEndOffersItsButtons) {
  Add(1, 70001, 4, ItemFlags::None, 3);
  ASSERT_TRUE(Items().SavePreBoxData(4, 1));
  Items().OpenCardPackStep3(Cards(5), 4, 0);
  Wait(2.6f);
  ASSERT_TRUE(Visible<GUIWndRandomCardStep3>());
  GUIRandomCardStep3* result = CardResult();
  ASSERT_EQ(result->RewardCards().size(), 5u);
  EXPECT_FLOAT_EQ(result->CardScale(), 0.5f);
  // A tap during the deal does nothing; floating starts at 5 × 0.2 + 0.24 s.
  result->ClickEvent(result->CardBack[0]->gameObject());
  EXPECT_EQ(result->OpenCount(), 0);
  Wait(1.1f);
  EXPECT_FALSE(result->IsSeqEnd());
  Wait(0.2f);
  ASSERT_TRUE(result->IsSeqEnd());
  EXPECT_TRUE(Shown(result->ButtonObj));
  result->ClickEvent(result->CardBack[0]->gameObject());
  result->ClickEvent(result->CardBack[1]->gameObject());
  EXPECT_EQ(result->OpenCount(), 2);
  result->OpenOneTime();
  EXPECT_EQ(result->OpenCount(), 5);
  EXPECT_FALSE(Shown(result->ButtonObj));
  Wait(0.6f);
  ASSERT_TRUE(result->IsEnd());
  EXPECT_EQ(result->ButtonText->GetText(), "확인");
  // Two packs left of the stack, and room: retry is offered; more than one card: the deck menu.
  EXPECT_TRUE(Shown(result->RetryActive));
  EXPECT_EQ(result->RetryActiveText->GetText(), "5장 더");
  EXPECT_EQ(result->m_EquipContext->GetText(), "덱으로");
  // The back key confirms at the end: the screen and the flash close.
  EXPECT_TRUE(mgr->GetUI<GUIWndRandomCardStep3>()->onBack());
  Step(2);
  EXPECT_FALSE(Visible<GUIWndRandomCardStep3>());
  EXPECT_FALSE(Visible<GUIWindowGUIEffect>());
}

TEST_F(DrawRoadTest, EveryCardResultReachesItsEndWithTheConfirmButton) {
  for (size_t n : {0u, 1u, 7u, 12u}) {
    SCOPED_TRACE(n);
    Add(100 + n, 70001, 4, ItemFlags::None, 1);  // the last pack of its stack
    ASSERT_TRUE(Items().SavePreBoxData(4, 1));
    Items().OpenCardPackStep3(Cards(n), 4, 0);
    Wait(2.6f);
    ASSERT_TRUE(Visible<GUIWndRandomCardStep3>());
    GUIRandomCardStep3* result = CardResult();
    EXPECT_EQ(result->ResultCount(), static_cast<int32_t>(std::min<size_t>(n, 10)));
    if (n == 1) {
      EXPECT_FLOAT_EQ(result->CardScale(), 1.0f);
    }
    Wait(0.2f * 10 + 0.3f);
    if (result->OpenCount() < result->ResultCount()) result->OpenOneTime();  // a single card turns itself
    Wait(0.6f);
    EXPECT_TRUE(result->IsEnd());
    EXPECT_TRUE(Shown(result->ButtonObj));
    EXPECT_EQ(result->ButtonText->GetText(), "확인");
    // No pack left: retry is disabled; a result of one card or none looks for the default deck
    // first, and without one leaves retry hidden.
    if (n > 1) { EXPECT_TRUE(Shown(result->RetryDisactive)); }
    EXPECT_FALSE(Shown(result->RetryActive));
    result->OpenOneTime();                       // confirm
    Step(2);
    EXPECT_FALSE(Visible<GUIWndRandomCardStep3>());
    Drop(Items().GetInventoryItem(4));
  }
}

TEST_F(DrawRoadTest, TheRouletteRunsThreeSecondsOverTheBoxesCandidatesOrEndsAtOnceWithoutAny) {
  Add(1, 70002, 9, ItemFlags::None, 5);
  ASSERT_TRUE(Items().SavePreBoxData(9, 1));
  Items().OpenRandomItem(Rewards(3), 9, 1);
  Step(3, kFrame);
  ASSERT_TRUE(Visible<GUIWndRandomItemOpen>());
  GUIRandomItemOpen* roulette = mgr->GetUI<GUIWndRandomItemOpen>()->GetChildWnd<GUIRandomItemOpen>();
  ASSERT_NE(roulette, nullptr);
  EXPECT_EQ(roulette->Candidates().size(), 2u);
  Wait(2.5f);
  EXPECT_TRUE(roulette->IsStart());
  EXPECT_FALSE(mgr->GetUI<GUIWndRandomItemOpen>()->onBack() && !roulette->IsStart());
  Wait(0.6f);
  EXPECT_FALSE(roulette->IsStart());
  EXPECT_TRUE(Visible<GUIWindowGUIEffect>());

  // A reward group without lottery rows: the flash in the first frame.
  Add(2, 70008, 10, ItemFlags::None, 1);
  ASSERT_TRUE(Items().SavePreBoxData(10, 1));
  Items().OpenRandomItem(Rewards(1), 10, 1);
  Step(4, kFrame);
  EXPECT_FALSE(Visible<GUIWndRandomItemOpen>());
  EXPECT_TRUE(roulette->Candidates().empty());
}

TEST_F(DrawRoadTest, EveryItemResultReachesItsEndAndRetryNeedsBoxesAndRoom) {
  struct Case {
    size_t rewards;
    int32_t stack;
    int32_t boxes;
    bool retry;
  };
  const Case cases[] = {{0, 5, 1, true}, {1, 5, 1, true}, {7, 5, 1, true}, {12, 5, 1, true}, {9, 6, 3, true},
                        {3, 5, 4, false}};
  uint64_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rewards) + " rewards");
    Add(id, 70003, 9, ItemFlags::None, c.stack);
    ASSERT_TRUE(Items().SavePreBoxData(9, c.boxes));
    Items().OpenRandomItemStep3(Rewards(c.rewards), 9, c.boxes, 0);
    Items().OpenRandomItem({}, 9, c.boxes);  // the slot and count of the opening
    mgr->CloseUI<GUIWndRandomItemOpen>(false);
    Items().OpenRandomItemStep3(Rewards(c.rewards), 9, c.boxes, 0);
    Wait(2.6f);
    ASSERT_TRUE(Visible<GUIWndRandomItemResult>());
    GUIRandomItemResult* result = ItemResult();
    EXPECT_EQ(result->Slots().size(), std::min<size_t>(c.rewards, 10));
    EXPECT_FALSE(mgr->GetUI<GUIWndRandomItemResult>()->onBack() && !Visible<GUIWndRandomItemResult>());
    Wait(1.8f);
    ASSERT_TRUE(result->IsEnd());
    EXPECT_TRUE(Shown(result->ButtonGroup));
    EXPECT_EQ(Shown(result->RetryActive), c.retry);
    EXPECT_EQ(Shown(result->RetryDisactive), !c.retry);
    if (c.rewards == 9) { EXPECT_EQ(result->RetryLabel->GetText(), "9개 더"); }
    EXPECT_TRUE(mgr->GetUI<GUIWndRandomItemResult>()->onBack());
    Step(2);
    EXPECT_FALSE(Visible<GUIWndRandomItemResult>());
    EXPECT_FALSE(Visible<GUIWindowGUIEffect>());
    Drop(Items().GetInventoryItem(9));
    ++id;
  }
}

TEST_F(DrawRoadTest, RetryOpensTheSameStackAgainWithItsEventAndTheAnswerGoesStraightToTheFlash) {
  Add(1, 70003, 9, ItemFlags::None, 5);
  ASSERT_TRUE(Items().SavePreBoxData(9, 2));
  Items().OpenRandomItem({}, 9, 2);
  mgr->CloseUI<GUIWndRandomItemOpen>(false);
  Items().OpenRandomItemStep3(Rewards(2), 9, 2, 0);
  Wait(2.6f + 1.8f);
  GUIRandomItemResult* result = ItemResult();
  ASSERT_TRUE(result->IsEnd());
  TakeRequests();
  EnableLog();
  result->OnRetryOpen();
  const auto sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind(R"(ITEM_RANDOMBOX {"Count":2,"Slot":9,)", 0), 0u) << sent[0];
  EXPECT_NE(sent[0].find(R"("IsFirst":false)"), std::string::npos) << sent[0];
  EXPECT_TRUE(m_console->Contains("인벤토리_아이템상자"));
  EXPECT_FALSE(Shown(result->ButtonGroup));
}

TEST_F(DrawRoadTest, ABoxBoughtInTheShopOffersItsPriceAgainAndBuyAgainSendsOnePurchase) {
  GUserDataMgr::Get()->Gold = 1000;  // goods 7102 cost 500 gold
  Add(1, 70003, 9, ItemFlags::None, 1);
  ASSERT_TRUE(Items().SavePreBoxData(9, 1));
  Items().OpenRandomItemStep3(Rewards(2), 9, 1, 7102);
  Wait(2.6f + 1.8f);
  GUIRandomItemResult* result = ItemResult();
  ASSERT_TRUE(result->IsEnd());
  EXPECT_TRUE(Shown(result->m_ShopBtn));
  EXPECT_TRUE(Shown(result->m_GridBtn));
  EXPECT_FALSE(Shown(result->RetryActive));
  EXPECT_FALSE(Shown(result->RetryDisactive));
  EXPECT_EQ(result->m_ShopText->GetText(), "500 더 사기");
  TakeRequests();
  result->On_ShopingAgain();
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{R"(SHOP_BUY {"ShopId":7102,"UseMileage":false,"Count":0,"IsFirst":false})"}));
  EXPECT_EQ(result->ShopId, 0);  // the purchase's answer names its goods again
  EXPECT_FALSE(Shown(result->ButtonGroup));
}

}  // namespace

#include "player/GDataWindows.h"

namespace {

// The box's result shows its rewards for the count opened, over the effect
// window, and closing the effect window closes the result with it.
TEST_F(DrawRoadTest, TheItemResultShowsItsRewardsAndGoesWithTheEffectWindow) {
  Add(1, 70003, 9, ItemFlags::None, 5);
  ASSERT_TRUE(Items().SavePreBoxData(9, 4));
  GDataWindows::Get().PlayRandomBoxEffect({});
  Step(2, kFrame);
  ASSERT_TRUE(Visible<GUIWindowGUIEffect>());
  GDataWindows::Get().ShowRandomItemResult({Rewards(3), 9, 4, 0});
  Wait(0.5f);
  ASSERT_TRUE(Visible<GUIWndRandomItemResult>());
  EXPECT_EQ(ItemResult()->Slots().size(), 3u);
  EXPECT_EQ(ItemResult()->ItemCount(), 4);
  GDataWindows::Get().CloseEffectWindow();
  Step(2, kFrame);
  EXPECT_FALSE(Visible<GUIWindowGUIEffect>());
  EXPECT_FALSE(Visible<GUIWndRandomItemResult>());
}

}  // namespace
