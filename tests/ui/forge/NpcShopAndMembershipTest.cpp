// The NPC shops (their lists, balances, the secret list's count-down stopping
// at 0:00, the sold-out mark, the checks before NPC_SHOP_BUY and the answers),
// the new-card-pack popups and the membership screen's benefit choice.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "handlers/GHandlerWindows.h"
#include "masterdata/types/Type_NPC.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "player/social/GShopMgr.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/forge/DrawWindowsTest.h"
#include "ui/forge/GUINpcShopWindow.h"
#include "ui/forge/GUIWndCompareCardPackPopup.h"
#include "ui/forge/GUIWndMemberShip.h"
#include "masterdata/store/GGameConst.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/account/GUIButtonChangeMemberShip.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/account/GUIMemberShipPopupWindow.h"
#include "ui/widgets/account/GUIMemberShipWindow.h"

namespace {

class NpcShopTest : public drawtest::DrawWindowsTest {
 protected:
  template <class W>
  GUINpcShop_BaseFrm* OpenNpc(Type_NPC kind, std::vector<int32_t> ids, int32_t seconds) {
    auto* wnd = dynamic_cast<W*>(Opened(GUINpcShopWindow::ShowGoods(kind, std::move(ids), seconds)));
    Step(2, kFrame);
    return wnd ? wnd->Script() : nullptr;
  }
  template <class Row>
  Row* FirstRow(GUINpcShop_BaseFrm& part) {
    auto rows = part.gameObject()->GetComponentsInChildren<Row>(true);
    return rows.empty() ? nullptr : rows.front();
  }
};

TEST_F(NpcShopTest, TheSecretShopCountsDownToZeroAndMarksGoodsSoldOutAtTheirLimit) {
  GUINpcShop_BaseFrm* part = OpenNpc<GUINpcShopSecretWindow>(Type_NPC::NPC_SecretShop, {7201, 7202}, 3);
  ASSERT_NE(part, nullptr);
  // Whole seconds left: 2 a frame after the show, 1 a second later.
  EXPECT_EQ(part->m_TimmerRemain->GetText(), GGameConst::ToTimebySecond(2));
  Wait(1.0f);
  EXPECT_EQ(part->m_TimmerRemain->GetText(), GGameConst::ToTimebySecond(1));
  Wait(5.0f);
  EXPECT_EQ(part->m_TimmerRemain->GetText(), "0:00");  // and not below
  auto* row = FirstRow<GUINpcShop_SecretSlot>(*part);
  ASSERT_NE(row, nullptr);
  row->SetValue({7201, 1});
  EXPECT_EQ(row->m_LimitCount->GetText(), "월간 1/2");
  EXPECT_FALSE(Shown(row->m_Block));
  row->SetValue({7201, 2});
  EXPECT_TRUE(Shown(row->m_Block));
  EXPECT_FALSE(Shown(row->m_LimitCount));
  row->SetValue({7201, 3});
  EXPECT_TRUE(Shown(row->m_Block));
}

TEST_F(NpcShopTest, ASecretPurchaseChecksRoomAndGoldButSendsOtherCurrenciesForTheServerToJudge) {
  GUINpcShop_BaseFrm* part = OpenNpc<GUINpcShopSecretWindow>(Type_NPC::NPC_SecretShop, {7201, 7202}, 60);
  auto* row = FirstRow<GUINpcShop_SecretSlot>(*part);
  ASSERT_NE(row, nullptr);
  TakeRequests();
  GUserDataMgr::Get()->Gold = 10;
  row->SetValue({7201, 0});
  row->On_Buy();
  EXPECT_EQ(BoxText(), "비밀 물약 살까요");
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(BoxText(), "골드 부족");
  boxes->Press(GMessageBoxButton::Cancel);
  EXPECT_TRUE(TakeRequests().empty());
  // Crystal goods with too few crystals still go; a refusal shows the server error.
  GUserDataMgr::Get()->Crystal = 0;
  row->SetValue({7202, 0});
  row->Send();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{R"(NPC_SHOP_BUY {"ShopId":7202,"Count":0})"}));
  EXPECT_FALSE(GShopMgr::Get()->Recv_NpcBuyItem(nullptr, 1203));
  EXPECT_EQ(BoxText(), "서버 오류");
  boxes->Press(GMessageBoxButton::OnlyOK);
  // An answer for another goods changes nothing.
  GUserDataMgr::Get()->Gold = 1000;
  row->SetValue({7201, 0});
  row->Send();
  TakeRequests();
  NDNpcShopBuy other{7202, 1};
  EXPECT_TRUE(GShopMgr::Get()->Recv_NpcBuyItem(&other, 0));
  EXPECT_EQ(row->BuyCount(), 0);
  EXPECT_TRUE(m_console->Contains("NDNpcShopBuy Id Is not correct"));
  // The right answer counts the purchase.
  row->Send();
  TakeRequests();
  NDNpcShopBuy mine{7201, 1};
  EXPECT_TRUE(GShopMgr::Get()->Recv_NpcBuyItem(&mine, 0));
  EXPECT_EQ(row->BuyCount(), 1);
  EXPECT_EQ(BoxText(), "구매 완료");
}

TEST_F(NpcShopTest, TheAdamantiumShopShowsTheBalanceAndRefusesWhatItCannotPay) {
  GUINpcShop_BaseFrm* part = OpenNpc<GUINpcShopAdamantiumWindow>(Type_NPC::NPC_Adamantium, {7203}, 0);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->m_OriharconCnt->GetText(), "0");
  auto* row = FirstRow<GUINpcShop_AdamantiumSlot>(*part);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_Cost->GetText(), "30");
  TakeRequests();
  row->Send();
  EXPECT_EQ(BoxText(), "오리하르콘 부족");
  EXPECT_TRUE(TakeRequests().empty());
  boxes->Press(GMessageBoxButton::OnlyOK);
  SetTabMaxima({0, 20, 20, 20, 20, 0});  // no room in the consumable tab
  row->Send();
  EXPECT_EQ(BoxText(), "가방 가득");
}

class CompareCardPackTest : public drawtest::DrawWindowsTest {};

TEST_F(CompareCardPackTest, CancelRemovesTheTopPackAndTheLastOneClosesTheShellAndCompletesTheNotice) {
  auto first = Add(1, 70001, 1, ItemFlags::None, 1);
  auto second = Add(2, 70001, 2, ItemFlags::None, 1);
  GUIWndCompareCardPackPopup::Offer(first);
  GUIWndCompareCardPackPopup::Offer(second);
  Step(3);
  auto* shell = mgr->GetUI<GUIWndCompareCardPackPopup>();
  ASSERT_NE(shell, nullptr);
  ASSERT_EQ(shell->Popups().size(), 2u);
  EXPECT_EQ(shell->Popups().back()->Item(), second);
  shell->Popups().back()->OnCancel();
  ASSERT_EQ(shell->Popups().size(), 1u);
  EXPECT_TRUE(shell->IsVisible());
  EXPECT_TRUE(shell->onBack());
  Step(2);
  EXPECT_TRUE(shell->Popups().empty());
  EXPECT_FALSE(shell->IsVisible());
}

TEST_F(CompareCardPackTest, ConfirmOpensThePackWithRoomForAllItsCardsAndOffersTheDeckMenuWithout) {
  auto pack = Add(1, 70001, 5, ItemFlags::None, 1);  // five cards
  auto lower = Add(2, 70001, 6, ItemFlags::None, 1);
  SetCardRoom(4);
  GUIWndCompareCardPackPopup::Offer(lower);
  GUIWndCompareCardPackPopup::Offer(pack);
  Step(3);
  auto* shell = mgr->GetUI<GUIWndCompareCardPackPopup>();
  TakeRequests();
  shell->Popups().back()->OnConfirm();
  EXPECT_EQ(BoxTitle(), "경고");
  ASSERT_TRUE(PressOk());
  Step(3);
  EXPECT_TRUE(Visible<GUICardDeck_MainWindow>());
  EXPECT_TRUE(TakeRequests().empty());
  mgr->CloseUI<GUICardDeck_MainWindow>(false);
  // Exactly five free places: the request goes, and every popup, the lower one too, goes back.
  SetCardRoom(5);
  shell->Popups().back()->OnConfirm();
  const auto sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind(R"(CARD_RANDOMBOX {"Slot":5,)", 0), 0u) << sent[0];
  Step(2);
  EXPECT_TRUE(shell->Popups().empty());
  EXPECT_FALSE(shell->IsVisible());
}

class MembershipTest : public drawtest::DrawWindowsTest {
 protected:
  std::string ExtraSql() const override {
    return DrawWindowsTest::ExtraSql() + R"(
      INSERT OR REPLACE INTO "Membership_Mileage" ("ID", "MembershipGrade", "RequireEXP", "Mileage", "BenefitMaxCount", "Icon")
        VALUES (2, 2, 100, 50, 2, 'Icon_Silver'), (6, 6, 0, 500, 5, 'Icon_Royal');
      INSERT OR REPLACE INTO "Type_UIGameString" VALUES
        (240013, 'Membership_PopUp_BenefitApplyInfo', '', 800240013, '', 'FFFFFF', 0);
      INSERT OR REPLACE INTO "Lang_UIString_Kor" VALUES (800240013, '{0} 적용');)";
  }
  GUIWndMemberShip* Open() {
    auto* wnd = Show<GUIMemberShipWindow>();
    Step(2);
    return wnd ? wnd->GetChildWnd<GUIWndMemberShip>() : nullptr;
  }
  static bool On(GUIWndMemberShip& part, int i) { return part.m_ButtonList[static_cast<size_t>(i)]->GetStatus(); }
};

TEST_F(MembershipTest, ABenefitCountsOnlyWhenTheServerGrantsItAndARefusalSwitchesItBack) {
  player.MemberShipGrade = 2;  // two benefits allowed
  player.MemberShipBenefit = 1;
  GUIWndMemberShip* part = Open();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->CurCount(), 1);
  EXPECT_EQ(part->MaxCount(), 2);
  EXPECT_TRUE(On(*part, 0));
  TakeRequests();
  // Tap the second benefit, confirm: asked, not yet counted.
  EXPECT_TRUE(part->onClick(part->m_ButtonList[1]->m_BtnOff.Get()));
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{R"(MEMBERSHIP_BENEFIT {"Flag":2})"}));
  EXPECT_EQ(part->CurCount(), 1);
  // Refused: back off, the server's message.
  GUIWndMemberShip::OnBenefitAnswer(1);
  EXPECT_FALSE(On(*part, 1));
  EXPECT_EQ(part->CurCount(), 1);
  boxes->Press(GMessageBoxButton::OnlyOK);
  // Granted: counted, the notice, and the rest disabled.
  part->onClick(part->m_ButtonList[1]->m_BtnOff.Get());
  ASSERT_TRUE(PressOk());
  GUIWndMemberShip::OnBenefitAnswer(0);
  EXPECT_TRUE(On(*part, 1));
  EXPECT_EQ(part->CurCount(), 2);
  EXPECT_NE(BoxText().find("적용"), std::string::npos) << BoxText();
  EXPECT_FALSE(Shown(part->m_ButtonList[2]->m_AnimObj));
  // Cancelling the question switches the tapped button off again.
  boxes->Press(GMessageBoxButton::OnlyOK);
  part->CallBackMessage(BUTTONIDX::BUTTON4, true);
  boxes->Press(GMessageBoxButton::Cancel);
  EXPECT_FALSE(On(*part, 3));
}

TEST_F(MembershipTest, TheHighestGradeShowsMaxAsItsNextGrade) {
  player.MemberShipGrade = 6;
  GUIWndMemberShip* part = Open();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->m_NextGrade->GetText(), "MAX");
}

// The grade-up popup's reward button leads to the membership screen; its
// confirm button only closes it; other objects are not its buttons.
TEST_F(MembershipTest, TheGradeUpPopupsRewardButtonOpensTheScreenAndItsConfirmOnlyCloses) {
  std::function<engine::GameObject*(engine::Transform*, const std::string&)> find =
      [&](engine::Transform* t, const std::string& name) -> engine::GameObject* {
    if (t->gameObject()->GetName() == name) return t->gameObject();
    for (engine::Transform* c : t->children())
      if (engine::GameObject* g = find(c, name)) return g;
    return nullptr;
  };
  struct Case {
    const char* button;
    bool screen;
  };
  for (const Case& c : {Case{"RewardSelectButton", true}, Case{"ConfirmButton", false}}) {
    SCOPED_TRACE(c.button);
    auto* shell = Show<GUIMemberShipPopupWindow>();
    Step(2);
    ASSERT_TRUE(mgr->IsVisible<GUIMemberShipPopupWindow>());
    GUIWndMemberShipPopup* popup = shell->GetChildWnd<GUIWndMemberShipPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->onClick(popup->gameObject()));
    engine::GameObject* button = find(popup->transform(), c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(popup->onClick(button));
    Step(3);
    EXPECT_FALSE(mgr->IsVisible<GUIMemberShipPopupWindow>());
    EXPECT_EQ(mgr->IsVisible<GUIMemberShipWindow>(), c.screen);
    mgr->CloseUI<GUIMemberShipWindow>(false);
    Step(3);
  }
}

}  // namespace

namespace {

// The benefit's answer as the handlers pass it on: a refusal switches the
// tapped benefit back, a grant counts it.
TEST_F(MembershipTest, TheHandlersAnswerSettlesTheTappedBenefit) {
  player.MemberShipGrade = 2;
  player.MemberShipBenefit = 1;
  GUIWndMemberShip* part = Open();
  ASSERT_NE(part, nullptr);
  const struct {
    int32_t code;
    bool granted;
  } cases[] = {{1, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(part->onClick(part->m_ButtonList[1]->m_BtnOff.Get()));
    ASSERT_TRUE(PressOk());
    GHandlerWindows::Get().AnswerMembershipBenefit(c.code);
    EXPECT_EQ(On(*part, 1), c.granted);
    EXPECT_EQ(part->CurCount(), c.granted ? 2 : 1);
    boxes->Press(GMessageBoxButton::OnlyOK);
  }
}

}  // namespace

#include "player/GDataWindows.h"

namespace {

// The data's request opens the shop it names with its goods and counts down
// the seconds it was given.
TEST_F(NpcShopTest, TheDatasRequestOpensTheNamedShopCountingDownItsSeconds) {
  GDataWindows::Get().ShowNpcShop({Type_NPC::NPC_SecretShop, {7201, 7202}, 60});
  Step(3, kFrame);
  auto* wnd = mgr->GetUI<GUINpcShopSecretWindow>();
  ASSERT_TRUE(wnd && wnd->IsVisible());
  GUINpcShop_BaseFrm* part = wnd->Script();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->m_TimmerRemain->GetText(), GGameConst::ToTimebySecond(59));
  EXPECT_NE(FirstRow<GUINpcShop_SecretSlot>(*part), nullptr);
}

}  // namespace
