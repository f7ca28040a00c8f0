// The NPC shops (their lists, balances, the secret list's count-down stopping
// at 0:00, the sold-out mark, the checks before NPC_SHOP_BUY and the answers),
// the new-card-pack popups and the membership screen's benefit choice.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "handlers/GHandlerWindows.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_NPC.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "player/social/GShopMgr.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/forge/DrawWindowsTest.h"
#include "ui/forge/GUINpcShopWindow.h"
#include "ui/forge/GUIWndCompareCardPackPopup.h"
#include "ui/forge/GUIWndMemberShip.h"
#include "ui/items/GUIItemSlot.h"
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
  // The secret row of a goods id.
  static GUINpcShop_SecretSlot* RowOf(GUINpcShop_BaseFrm& part, int32_t goods) {
    for (auto* row : part.gameObject()->GetComponentsInChildren<GUINpcShop_SecretSlot>(false))
      if (row->GoodsId() == goods) return row;
    return nullptr;
  }
  // The goods of the shown rows that show their item's icon, as "goods:item".
  static std::vector<std::string> RowIcons(GUINpcShop_BaseFrm& part) {
    std::vector<std::string> out;
    for (auto* row : part.gameObject()->GetComponentsInChildren<GUINpcShop_SlotBase>(false)) {
      auto icons = row->m_SlotDummy->GetComponentsInChildren<GUIItemSlot>(false);
      for (GUIItemSlot* icon : icons)
        out.push_back(std::to_string(row->GoodsId()) + ":" +
                      (icon->ItemInfoByMdb() ? std::to_string(icon->ItemInfoByMdb()->ID) : std::string("none")));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // A touch at the centre of the object, held a frame.
  void TapAt(const engine::GameObject* go) {
    const engine::Vector3 p = go->transform()->position();
    const engine::Vector2 screen{p.x + 640, p.y + 360};
    engine::Input::InjectTouchDown(0, screen);
    Step(1, kFrame);
    engine::Input::InjectTouchUp(0, screen);
    Step(2, kFrame);
  }
  static void Records(std::vector<ShopItem> bought) {
    NDShopInfo info;
    info.Items = std::move(bought);
    GShopMgr::Get()->Recv_RequestInfo(&info, 0);
  }
};

// Every visit of a keeper's shop shows each row's icon: the rows give their
// icons back when the list closes and take new ones when it fills again.
TEST_F(NpcShopTest, AKeepersShopShowsTheIconOfEachRowOnEveryVisit) {
  struct Case {
    Type_NPC kind;
    std::vector<int32_t> goods;
    std::vector<std::string> icons;
  };
  const Case cases[] = {{Type_NPC::NPC_SecretShop, {7201, 7202}, {"7201:70005", "7202:70005"}},
                        {Type_NPC::NPC_RelictBox, {7203}, {"7203:70005"}},
                        {Type_NPC::NPC_Adamantium, {7203}, {"7203:70005"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    for (int visit = 1; visit <= 2; ++visit) {
      SCOPED_TRACE("visit " + std::to_string(visit));
      GUINpcShopWindow* wnd = Opened(GUINpcShopWindow::ShowGoods(c.kind, c.goods, 60));
      ASSERT_NE(wnd, nullptr);
      Step(2, kFrame);
      ASSERT_NE(wnd->Script(), nullptr);
      EXPECT_EQ(RowIcons(*wnd->Script()), c.icons);
      mgr->CloseUI(wnd, false);
      Step(2, kFrame);
    }
  }
}

// The count the server answers for a purchase is the goods' record from then
// on: the redraw after another purchase shows it, not the count the shop
// opened with, and a goods without a record gets one.
TEST_F(NpcShopTest, EachRowKeepsTheCountTheServerLastAnsweredThroughTheRedrawsOfLaterPurchases) {
  Records({{7201, 0, 0}});
  GUINpcShop_BaseFrm* part = OpenNpc<GUINpcShopSecretWindow>(Type_NPC::NPC_SecretShop, {7201, 7204}, 60);
  ASSERT_NE(part, nullptr);
  GUserDataMgr::Get()->Gold = 1000;
  auto buy = [&](int32_t goods, int32_t count) {
    GUINpcShop_SecretSlot* row = RowOf(*part, goods);
    ASSERT_NE(row, nullptr);
    row->Send();
    EXPECT_EQ(TakeRequests().size(), 1u);
    NDNpcShopBuy answer{goods, count};
    EXPECT_TRUE(GShopMgr::Get()->Recv_NpcBuyItem(&answer, 0));
    EXPECT_EQ(BoxText(), "구매 완료");
    boxes->Press(GMessageBoxButton::OnlyOK);
    Step(1, kFrame);
  };
  auto limit = [&](int32_t goods) { return RowOf(*part, goods)->m_LimitCount->GetText(); };
  buy(7201, 1);
  EXPECT_EQ(limit(7201), "월간 1/2");
  buy(7204, 3);  // every row is drawn again: the first goods from its record
  EXPECT_EQ(limit(7201), "월간 1/2");
  EXPECT_EQ(limit(7204), "월간 3/5");
  buy(7201, 2);  // the second of two: sold out
  EXPECT_EQ(limit(7204), "월간 3/5");
  EXPECT_TRUE(Shown(RowOf(*part, 7201)->m_Block));
  // A goods the shop opened without a record has one now.
  EXPECT_EQ(GShopMgr::Get()->GetBuyCount(7201), 2);
  EXPECT_EQ(GShopMgr::Get()->GetBuyCount(7204), 3);
}

// A row bought up to its limit is covered: a touch on its buy button meets
// the cover and asks nothing; a row below its limit asks.
TEST_F(NpcShopTest, ATouchOnTheBuyButtonOfASoldOutRowSendsNothing) {
  Records({{7201, 2, 0}});
  GUINpcShop_BaseFrm* part = OpenNpc<GUINpcShopSecretWindow>(Type_NPC::NPC_SecretShop, {7201, 7202}, 60);
  ASSERT_NE(part, nullptr);
  GUserDataMgr::Get()->Gold = 1000;
  GUserDataMgr::Get()->Crystal = 1000;
  TakeRequests();
  GUINpcShop_SecretSlot* soldOut = RowOf(*part, 7201);
  ASSERT_NE(soldOut, nullptr);
  ASSERT_TRUE(Shown(soldOut->m_Block));
  engine::Transform* button = soldOut->transform()->Find("BuyButton");
  ASSERT_NE(button, nullptr);
  TapAt(button->gameObject());
  if (boxes->GetOpenBox()) PressOk();  // what a player would do with a question
  Step(2, kFrame);
  EXPECT_TRUE(TakeRequests().empty());
  // The other row's button takes the touch.
  GUINpcShop_SecretSlot* open = RowOf(*part, 7202);
  ASSERT_NE(open, nullptr);
  TapAt(open->transform()->Find("BuyButton")->gameObject());
  EXPECT_EQ(BoxText(), "수정 물약 살까요");
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{R"(NPC_SHOP_BUY {"ShopId":7202,"Count":0})"}));
}

// The secret list's count-down shows the time it was given from the first
// frame its window shows, on every show.
TEST_F(NpcShopTest, TheSecretCountDownShowsTheTimeGivenFromItsFirstFrame) {
  for (int32_t seconds : {600, 90}) {
    SCOPED_TRACE(seconds);
    GUINpcShopWindow* wnd = GUINpcShopWindow::ShowGoods(Type_NPC::NPC_SecretShop, {7201}, seconds);
    ASSERT_NE(wnd, nullptr);
    for (int frame = 0; frame < 10 && (mgr->IsShowPending(wnd) || !wnd->IsVisible()); ++frame) Step(1, kFrame);
    ASSERT_TRUE(wnd->IsVisible() && !mgr->IsShowPending(wnd));
    EXPECT_THAT(wnd->Script()->m_TimmerRemain->GetText(),
                ::testing::AnyOf(GGameConst::ToTimebySecond(seconds), GGameConst::ToTimebySecond(seconds - 1)));
    mgr->CloseUI(wnd, false);
    Step(2, kFrame);
  }
}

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
