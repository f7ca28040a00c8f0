// The card menu: the tab it opens on (none given: deck editing; a shortcut
// verb: its tab), one tab window at a time, the question when it closes with
// an empty default deck, and the marks the card manager sets by its tab.

#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "support/StepUntil.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/cards/growth/GUICardDeck_ExtractHoly.h"
#include "ui/cards/GUICardDeck_EditWindow.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GPartyMgr.h"
#include "core/GCommandHandlers.h"
#include "ui/framework/GUIMgr.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Panel.h"
#include "ui/hud/topbar/GUITopBarWindow.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"

namespace {

using cardwindowstest::CardWindowsTest;
using eIndex = GUIMenuWindow::eIndex;
using Ids = std::vector<uint32_t>;

class CardMenuTest : public CardWindowsTest {
 protected:
  std::string ExtraSql() const override {
    return R"SQL(
      INSERT INTO "Type_UIGameString" VALUES (9000131, 'Card_DeckEdit_DeckNotFull_PopUp', '', 12996001, '', 'FFFFFF', 0);
      INSERT INTO "Lang_UIString_Kor" VALUES (12996001, '덱이 비어 있습니다');
    )SQL";
  }
  GUICardDeck_MainWindow* Open(ObjectArray params) {
    GUICardDeck_MainWindow* menu = mgr->ShowUI<GUICardDeck_MainWindow>(std::move(params));
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return menu->IsVisible() && menu->m_CurWindow.Get(); }));
    Step(2);
    return menu;
  }
  // The tab buttons with their active look, as "1000000".
  static std::string Buttons(const GUICardDeck_MainWindow* menu) {
    std::string out;
    for (const auto& b : menu->Menu()->m_UIDatas) out += b->Active() ? '1' : '0';
    return out;
  }
  // The object a touch at the centre of `target` reaches (none: nothing takes it).
  static const engine::GameObject* Reached(const engine::GameObject* target) {
    const engine::Vector3 at = target->transform()->position();
    engine::InterfaceHit hit;
    return engine::InterfaceCamera::Raycast(ScreenOf({at.x, at.y}), hit) ? hit.object : nullptr;
  }
  // The cards of a card list whose slot lies in the list's region (not
  // scrolled out of it) that a touch at the card's centre does not reach.
  static std::vector<int> RowsMissed(GUICardDeck_CardsScrollShell* list) {
    std::vector<int> missed;
    for (int i = 0; engine::GameObject* row = list ? list->GetScrollitem(i) : nullptr; ++i) {
      const engine::Panel* panel = row->GetComponentInParent<engine::Panel>();
      const engine::Transform* slot = row->transform()->parent();
      if (!row->activeInHierarchy() || !slot || (panel && !panel->IsVisible(slot->position()))) continue;
      const engine::GameObject* hit = Reached(row);
      if (!hit || !hit->transform()->IsChildOf(row->transform())) missed.push_back(i);
    }
    return missed;
  }
  static std::vector<uint32_t> With(ItemSlotFlag flag) {
    std::vector<uint32_t> out;
    for (const GCardData& card : Mgr().Card_GetList())
      if (card.HasFlag(flag)) out.push_back(card.ObjectID);
    return out;
  }
};

TEST_F(CardMenuTest, TheShownTabDecidesWhichCardsTheGrowthListsCannotTake) {
  // D1 (the default) holds Slash+1, Slash+2, Slash+9 and the Guard; D2 the job-less Plain card.
  ASSERT_TRUE(Load({{1, 2001009}, {2, 2003009}, {3, 2001001}, {4, 2002001}, {5, 2004001}, {6, 2005001},
                    {7, 2001002}, {8, 2001001}},
                   {GCardDeck{"D1", {3, 7, 1, 4}, 0}, GCardDeck{"D2", {5}, 1}}, "D1"));
  struct Case {
    std::optional<int32_t> tab;
    Ids notAvailable;
  };
  const Case cases[] = {
      {std::nullopt, {}},          // menu not loaded
      {0, {}},                     // deck edit
      {1, {1, 2}},                 // enchant: level 9
      {2, {2}},                    // awaken: the illustrated card
      {3, {2, 3, 4, 5, 6, 7, 8}},  // synthesis: the Myth and every card below level 9
      {6, {}},                     // sell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab ? std::to_string(*c.tab) : "not loaded");
    // Marks of an earlier list go; the server's lock stays.
    Mgr().Card_Find(6)->SetFlag(ItemSlotFlag::NAEquip | ItemSlotFlag::NotAvaliable | ItemSlotFlag::Protected);
    SetMenuTab(c.tab);
    const size_t mark = Mark();
    Mgr().UI_SearchUsedCards();
    EXPECT_EQ(WarnedSince(mark, "Where is Main?"), !c.tab.has_value());
    EXPECT_EQ(With(ItemSlotFlag::Used), (Ids{1, 3, 4, 5, 7}));
    EXPECT_EQ(With(ItemSlotFlag::NotAvaliable), c.notAvailable);
    EXPECT_TRUE(With(ItemSlotFlag::NAEquip).empty());
    EXPECT_EQ(With(ItemSlotFlag::Protected), Ids{6});
  }
}

TEST_F(CardMenuTest, ItOpensOnTheDeckEditorOrOnTheShortcutsTabAndShowsOneTabWindowAtATime) {
  ASSERT_TRUE(Load({{1, 2001001}}, {GCardDeck{"d1", {1}}}, "d1"));
  GUICardDeck_MainWindow* menu = Open({});
  EXPECT_EQ(menu->ShowIndex(), eIndex::First);
  EXPECT_TRUE(mgr->IsVisible<GUICardDeck_EditWindow>());
  EXPECT_EQ(Buttons(menu), "1000000");

  // The sell verb: the sell tab, its button alone marked.
  ASSERT_TRUE(GCommandHandlers::Invoke("Card_Sell"));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_SellWindow>(); }));
  EXPECT_EQ(menu->ShowIndex(), eIndex::Seventh);
  EXPECT_EQ(Buttons(menu), "0000001");
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_EditWindow>());

  // From enchant to synthesis: the enchant window closes, kept for later.
  menu->MenuSwap(eIndex::Second);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_CardEnchantWindow>(); }));
  menu->MenuSwap(eIndex::Fourth);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_MultiplyWindow>(); }));
  EXPECT_NE(mgr->GetUI<GUICardDeck_CardEnchantWindow>(), nullptr);
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_CardEnchantWindow>());
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_SellWindow>());
  EXPECT_EQ(Buttons(menu), "0001000");

  // The two extraction tabs take their turn the same way.
  menu->MenuSwap(eIndex::Fifth);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_ExtractHolyStoneWindow>(); }));
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_MultiplyWindow>());
  menu->MenuSwap(eIndex::Sixth);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_ExtractDarkStoneWindow>(); }));
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_ExtractHolyStoneWindow>());
  EXPECT_EQ(Buttons(menu), "0000010");
}

// Under the field's top bar every tab button takes the touch at its centre, and
// so does every card the deck editor's and the enchant tab's lists show (their
// faces come from the pool into rows laid out in the same frame).
TEST_F(CardMenuTest, ItsTabsAndTheCardsOfItsListsTakeTouchesUnderTheTopBar) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2001002}, {3, 2002001}, {4, 2004001}, {5, 2005001}, {6, 2001001}, {7, 2006001}},
                   {GCardDeck{"d1", {1}}}, "d1"));
  ASSERT_NE(mgr->ShowUI<GUITopBarWindow>(), nullptr);
  GUICardDeck_MainWindow* menu = Open({});
  const auto& tabs = menu->Menu()->m_UIDatas;
  ASSERT_EQ(tabs.size(), 7u);
  for (size_t i = 0; i < tabs.size(); ++i) {
    SCOPED_TRACE("tab " + std::to_string(i));
    const engine::GameObject* hit = Reached(tabs[i]->gameObject());
    EXPECT_EQ(hit ? hit->GetName() : "", tabs[i]->gameObject()->GetName());
  }
  EXPECT_EQ(RowsMissed(mgr->GetUI<GUICardDeck_CardsEditScrollWindow>()), std::vector<int>{});

  Tap(engine::Vector2{tabs[1]->transform()->position().x, tabs[1]->transform()->position().y});
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_CardEnchantWindow>(); }));
  Step(2);
  auto* list = mgr->GetUI<GUICardDeck_CardsListScrollWindow>();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->GetScrollitem(0), nullptr);
  EXPECT_EQ(RowsMissed(list), std::vector<int>{});
}

TEST_F(CardMenuTest, ClosingWithAnEmptyDefaultDeckAsksUntilThePlayerConfirms) {
  ASSERT_TRUE(Load({{1, 2001001}}, {GCardDeck{"d1", {}}}, "d1"));
  Mgr().Card_Find(1)->SetFlag(ItemSlotFlag::NewArrival);
  GUICardDeck_MainWindow* menu = Open({int32_t{6}});
  mgr->Back();
  EXPECT_EQ(OpenBox(), "덱이 비어 있습니다");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::Cancel));
  Step(2);
  EXPECT_TRUE(menu->IsVisible());
  EXPECT_TRUE(mgr->IsVisible<GUICardDeck_SellWindow>());

  mgr->Back();
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  Step(2);
  EXPECT_FALSE(menu->IsVisible());
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_SellWindow>());
  EXPECT_FALSE(Mgr().Card_Find(1)->HasFlag(ItemSlotFlag::NewArrival));

  // With a card in the default deck the back key closes at once.
  Mgr().Deck_GetDefault()->AddCard(1);
  menu = Open({});
  mgr->Back();
  Step(2);
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
  EXPECT_FALSE(menu->IsVisible());
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_EditWindow>());
}

TEST_F(CardMenuTest, APartyInvitationIsDeclinedWhileTheMenuIsShown) {
  ASSERT_TRUE(Load({{1, 2001001}}, {GCardDeck{"d1", {1}}}, "d1"));
  NDGroupInvite invite;
  invite.Leader = 2;
  invite.Target = 7;
  invite.LeaderName = "B";
  Open({});
  Sent();
  GPartyMgr::Get()->Recv_GroupInvite(invite);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_THAT(sent[0], ::testing::StartsWith("GROUP_INVITE_DECLINE"));
}

}  // namespace
