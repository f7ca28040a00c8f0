// The top bar: currencies capped for display (refresh, store callbacks and
// predicted values alike), the energy label with its countdown, attached
// content windows with their name and back button, the back key's quit
// question, the explanation popups' place, and the option menu's focus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/InterfaceCamera.h"
#include "masterdata/types/Type_Price.h"
#include "player/GUserDataMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/widgets/GCUtil.h"
#include "ui/hud/topbar/GUITopBar.h"
#include "ui/hud/topbar/GUITopBarOptionWindow.h"
#include "ui/hud/topbar/GUITopBarWindow.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// A content window that attaches itself to the bar when it shows.
template <int N>
class Content : public GUIWindow {
 public:
  // N picks the name and also makes each instantiation a type of its own, so ShowUI, IsVisible and
  // CloseUI can tell the content windows apart.
  void onCreate() override {
    WindowName = N == 0 ? "덱" : N == 1 ? "대장간" : "";
    GUIWindow::onCreate();
  }
  // Attaching is done on each show and not once in onCreate, so a window that a test closes and
  // shows again is attached again.
  void onShow(const ObjectArray& Param) override {
    GUIWindow::onShow(Param);
    GCUtil::TopBarCtrl(this);
  }
};

// Fixture with a local character, a filled currency store and the bar on screen. SetUp writes the
// store before it shows the bar, so the first labels already come from those values and no test
// has to trigger a refresh first.
class GUITopBarTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    // The second row names text 97101 of the first. Its two places take the energy held and the
    // limit, as in "79 / 80".
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
      INSERT INTO "Lang_UIString_Kor" VALUES (97101, '{0} / {1}');
      INSERT INTO "Type_UIGameString" VALUES (170004, 'OpenFieldHUD_EnergyCount', '', 97101, '', 'FFFFFF', 0);)SQL");
    // The fixture keeps its own pointer to the presenter, so a test can ask which message box is
    // open.
    GUtil_MessageBox::SetPresenter(boxes);
    me.data.Job = 1;
    me.data.Gold = 12345678;
    ASSERT_NE(me.Make(), nullptr);
    GUserDataMgr* user = GUserDataMgr::Get();
    // Crystal and gold lie above 9,999,999, dena and medal above 9,999, so every one of these
    // labels has to show its cap. VP is one below 80, where the countdown still shows, and 65
    // seconds read as 1 minute 5.
    user->Crystal = 12345678;
    user->Dena = 25000;
    user->Medal = 25000;
    user->VP = 79;
    user->VPRegenTime = 65;
    bar = Show<GUITopBarWindow>();
    ASSERT_NE(bar, nullptr);
    top = bar->m_Top.Get();
    ASSERT_NE(top, nullptr);
  }
  void TearDown() override {
    // The character goes first and the base fixture after it, the reverse of the order in SetUp.
    me.Remove();
    UITest::TearDown();
  }
  template <class W>
  W* Show() {
    W* w = mgr->ShowUI<W>();
    // A window can still be pending when ShowUI returns. Frames are stepped until it no longer is,
    // with 5 as the bound, so callers can check what showing it did to the bar.
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w;
  }
  // A missing label gives "?", which matches no expected text, so the check fails instead of
  // reading through a null reference.
  static std::string Text(const engine::Ref<GUIKavraFont>& label) { return label ? label->m_LabelText : "?"; }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
  testsupport::LocalAvatar me;
  GUITopBarWindow* bar = nullptr;
  GUITopBar* top = nullptr;
};

TEST_F(GUITopBarTest, CurrenciesShowCappedAfterARefreshACallbackOrAPredictedValue) {
  EXPECT_EQ(Text(top->m_GoldLabel), "9,999,999");
  EXPECT_EQ(Text(top->m_CrystalLabel), "9,999,999");
  EXPECT_EQ(Text(top->m_DenaLabel), "9,999");
  EXPECT_EQ(Text(top->m_MedalLabel), "9,999");

  GUserDataMgr* user = GUserDataMgr::Get();
  user->UpdateMedal(25000);  // the store's callback
  EXPECT_EQ(Text(top->m_MedalLabel), "9,999");
  // Below the cap the value appears in full, with a thousands separator.
  user->UpdateMedal(1234);
  EXPECT_EQ(Text(top->m_MedalLabel), "1,234");
  user->UpdateGold(0);
  EXPECT_EQ(Text(top->m_GoldLabel), "0");

  // A predicted value: the change on top of what the player holds, until the
  // store or a refresh writes the label again.
  me.data.Gold = 10000;
  // Gold was set on the character directly, so the label still reads "0" here. 10000 - 500 = 9,500
  // shows that the prediction starts from the amount held and not from the label.
  EXPECT_TRUE(GCUtil::ChangeTopBarGoodsValue(Type_Price::Gold, -500));
  EXPECT_EQ(Text(top->m_GoldLabel), "9,500");
  // A change of 0 still writes the label, and the 25000 held stays capped.
  EXPECT_TRUE(GCUtil::ChangeTopBarGoodsValue(Type_Price::Dena, 0));
  EXPECT_EQ(Text(top->m_DenaLabel), "9,999");
  EXPECT_TRUE(GCUtil::ChangeTopBarGoodsValue(Type_Price::Mileage, 5));  // not shown: nothing changes
  // The predicted -500 was never stored, so a refresh returns to the 10000 held.
  top->UpdateData();
  EXPECT_EQ(Text(top->m_GoldLabel), "10,000");
}

TEST_F(GUITopBarTest, TheEnergyLabelLeadsWithTheCountdownBelowEightyOnly) {
  struct Case {
    int32_t vp, seconds;
    const char* text;
  };
  // 65 seconds become "01: 05", while 0 seconds take the shorter form "0:00". At 80 the countdown
  // is dropped even with 30 seconds left. Energy above the limit is not capped like the
  // currencies: 1234 stays "1,234 / 80".
  const std::vector<Case> cases = {
      {79, 65, "[D3BD97FF]01: 05[-] 79 / 80"},
      {0, 0, "[D3BD97FF]0:00[-] 0 / 80"},
      {80, 30, "80 / 80"},
      {1234, 0, "1,234 / 80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vp);
    EXPECT_EQ(GUITopBar::EnergyText(c.vp, c.seconds), c.text);
  }
  EXPECT_EQ(Text(top->m_VPLabel), "[D3BD97FF]01: 05[-] 79 / 80");
  // The store's callback must rewrite the whole label, so the countdown disappears along with the
  // old count.
  GUserDataMgr::Get()->UpdateVP(80, 0);
  EXPECT_EQ(Text(top->m_VPLabel), "80 / 80");
}

TEST_F(GUITopBarTest, AttachedWindowsShowTheLastNameAndTheBackButtonClosesTheLastVisibleOne) {
  EXPECT_FALSE(top->m_BackBtn->activeSelf());
  auto* deck = Show<Content<0>>();
  auto* forge = Show<Content<1>>();
  EXPECT_EQ(Text(top->m_CategoryLabel), "대장간");
  EXPECT_TRUE(top->m_BackBtn->activeSelf());
  // Closing the last attached window hands the category back to the one attached before it. The
  // steps let the close finish before the label is read.
  mgr->CloseUI(forge, false);
  Step(2);
  EXPECT_EQ(Text(top->m_CategoryLabel), "덱");
  EXPECT_TRUE(top->m_BackBtn->activeSelf());

  // Both attached, the last one hidden: the back button closes the first.
  Show<Content<1>>();
  // The object is hidden directly and not closed, so the window stays attached and the back button
  // has to skip it. The old forge pointer is used on purpose: the test relies on the manager
  // showing the same object again.
  forge->gameObject()->SetActive(false);
  EXPECT_TRUE(bar->onClick(top->m_BackBtn.Get()));
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<Content<0>>());
  forge->gameObject()->SetActive(true);
  mgr->CloseUI(forge, false);
  Step(2);
  EXPECT_FALSE(top->m_BackBtn->activeSelf());
  EXPECT_FALSE(top->m_CategoryLabel->gameObject()->activeSelf());
  EXPECT_TRUE(bar->onClick(top->m_BackBtn.Get()));  // nothing attached: still handled
  (void)deck;
}

TEST_F(GUITopBarTest, AWindowWithoutANameShowsTheBackButtonAndNoEmptyCategory) {
  auto* named = Show<Content<0>>();
  // The nameless window is attached last, so the label is hidden and does not fall back to the
  // deck's name. The back button depends only on something being attached.
  auto* nameless = Show<Content<2>>();
  EXPECT_TRUE(top->m_BackBtn->activeSelf());
  EXPECT_FALSE(top->m_CategoryLabel->gameObject()->activeSelf());
  top->UpdateData();  // a later refresh keeps it hidden
  EXPECT_FALSE(top->m_CategoryLabel->gameObject()->activeSelf());
  mgr->CloseUI(nameless, false);
  Step(2);
  EXPECT_EQ(Text(top->m_CategoryLabel), "덱");
  EXPECT_TRUE(top->m_CategoryLabel->gameObject()->activeSelf());
  mgr->CloseUI(named, false);
  Step(2);
}

TEST_F(GUITopBarTest, TheBackKeyAsksToQuitOnlyWhileTheFieldWindowShows) {
  // With only the bar on screen the key is left unhandled and no box opens.
  EXPECT_FALSE(bar->onBack());
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
  Show<GUIOpenFieldWindow>();
  EXPECT_TRUE(bar->onBack());
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "게임을 종료하시겠습니까?");
}

TEST_F(GUITopBarTest, ExplanationPopupsStandBesideTheirTapAreaAndNowhereWithoutACollider) {
  engine::GameObject* energy = top->m_Energy.Get();
  const engine::Vector3 local = energy->transform()->localPosition();
  const float anchor = top->m_BaseAnchor->transform()->localPosition().y;
  // The popup stands 90 to the right of the area. Its height is the area's own plus the base
  // anchor's, less 20.
  const engine::Vector3 pos = top->CalcPos(energy);
  EXPECT_FLOAT_EQ(pos.x, local.x + 90);
  EXPECT_FLOAT_EQ(pos.y, local.y + anchor - 20);
  EXPECT_FLOAT_EQ(pos.z, 1);
  // The category label serves as the object without a collider, for which the result is the zero
  // vector, z included.
  const engine::Vector3 none = top->CalcPos(top->m_CategoryLabel->gameObject());
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
  EXPECT_EQ(none.z, 0);
  EXPECT_FALSE(top->onClick(energy));  // a tap on an explanation area is not handled
}

TEST_F(GUITopBarTest, TheOptionMenuClosesWhenTheFocusMovesOutsideButNotToNothing) {
  auto* option = Show<GUITopBarOptionWindow>();
  ASSERT_NE(option, nullptr);
  EXPECT_FALSE(top->m_Option->Active());  // the bar's button shows its inactive sprite
  // Both onSelect calls take the same arguments, so the selected object set before each one
  // decides the outcome: nothing selected keeps the menu open, the gold area closes it.
  engine::InterfaceCamera::SetSelectedObject(nullptr);
  EXPECT_FALSE(option->onSelect(option->gameObject(), false));
  EXPECT_TRUE(mgr->IsVisible<GUITopBarOptionWindow>());
  engine::InterfaceCamera::SetSelectedObject(top->m_Gold.Get());
  EXPECT_TRUE(option->onSelect(option->gameObject(), false));
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUITopBarOptionWindow>());
  // Closing the menu must also switch the bar's button back to its active sprite.
  EXPECT_TRUE(top->m_Option->Active());
}

}  // namespace
