// The enchant page: what it shows and allows for the picked card, the
// player's gold and the materials in the bag, and what accept does.

#include "net/protocol/records/CardMessages.h"
#include "ui/cards/growth/GUICardDeck_Enchant.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/growth/GrowthTest.h"
#include "ui/items/GUIMaterialInfo.h"
#include "ui/widgets/GUIAmountDisplay.h"

namespace {

using eIndex = GUIMenuWindow::eIndex;

class EnchantTest : public growthtest::GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    ASSERT_TRUE(Load({{1, 2101001}, {2, 2101002}}));
    tab = OpenTab<GUICardDeck_CardEnchantWindow>(eIndex::Second);
    ASSERT_NE(tab, nullptr);
    page = PageOf<GUICardDeck_Enchant>(tab);
    ASSERT_NE(page, nullptr);
  }
  bool AcceptOn() const { return page->m_ConfirmCtrl->m_Accept->Active(); }
  std::string Material(size_t i) const {
    const GUIMaterialInfo* m = page->m_ReqMaterials[i].Get();
    return Text(m->m_LabelName) + " " + std::to_string(m->Count());
  }

  GUICardDeck_CardEnchantWindow* tab = nullptr;
  GUICardDeck_Enchant* page = nullptr;
};

TEST_F(EnchantTest, TheDecisionFollowsGoldAndTheFirstTwoMaterialsCountedOverEveryStack) {
  struct Case {
    const char* name;
    int32_t gold;
    std::vector<std::pair<int32_t, int32_t>> stacks;
    bool accept;
    const char* box;  // what accept answers
    bool sends;       // OK on the box sends the upgrade
  };
  const Case cases[] = {
      {"all owned, gold exactly the cost", 500, {{10010, 3}, {10011, 2}, {10012, 1}}, true, "강화할까요", true},
      {"the first material over two stacks", 500, {{10010, 2}, {10010, 1}, {10011, 2}}, true, "강화할까요", true},
      {"one gold short", 499, {{10010, 3}, {10011, 2}}, true, "골드 부족(강화)", false},
      {"the second material short", 500, {{10010, 3}, {10011, 1}}, false, "재료를 살까요", false},
      {"nothing owned and no gold", 0, {}, false, "골드 부족(강화)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBag();
    for (auto [id, count] : c.stacks) Stack(id, count);
    me.data.Gold = c.gold;
    Pick(tab, {1});
    EXPECT_EQ(AcceptOn(), c.accept);
    page->OnAccept();
    EXPECT_EQ(Answer(GMessageBoxButton::OK), c.box);
    const auto sent = Sent();
    if (c.sends) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], R"(CARD_UPGRADE {"Id":1,"Entry":0,"IsUseOptionMat":false})");
      Mgr().Card_PacketClear();
    } else {
      // OK leads to the shop instead.
      EXPECT_THAT(sent, testing::Each(testing::Not(testing::StartsWith("CARD_UPGRADE"))));
    }
  }
}

TEST_F(EnchantTest, ThePageShowsTheLevelsGoldAndTheCardsOwnMaterials) {
  Stack(10113, 1);
  Stack(10011, 4);
  Pick(tab, {});
  EXPECT_EQ(Text(page->m_Labels, 4), "카드를 고르세요");
  EXPECT_FALSE(Shown(page->m_Labels[0].Get()));
  EXPECT_EQ(Material(0), "강화석 0");  // without a card: the first row's items

  // The level-2 card's row uses another first material: the icon and the count are that row's.
  Pick(tab, {2});
  EXPECT_EQ(Text(page->m_Labels, 0), "Lv.2");
  EXPECT_EQ(Text(page->m_Labels, 1), "Lv.3");
  EXPECT_EQ(Text(page->m_Labels, 3), "700");
  EXPECT_EQ(Text(page->m_Labels, 4), "");
  EXPECT_EQ(Material(0), "강화보석 1");
  EXPECT_EQ(Material(1), "강화가루 4");
  EXPECT_EQ(Material(2), "강화유 0");
}

TEST_F(EnchantTest, TheOptionalMaterialIsAddedOnlyWhenOwnedAndOnlyToTheNextRequest) {
  Stack(10010, 3);
  Stack(10011, 2);
  Pick(tab, {1});
  ASSERT_TRUE(AcceptOn());  // the third material never blocks
  page->OnUseOptionItem();
  EXPECT_FALSE(page->UseOption());

  Stack(10012, 1);
  tab->UpdateData();
  page->OnUseOptionItem();
  EXPECT_TRUE(page->UseOption());
  EXPECT_TRUE(Shown(page->m_Sprites[1].Get()));
  page->SendOk();
  EXPECT_THAT(Sent(), testing::ElementsAre(R"(CARD_UPGRADE {"Id":1,"Entry":0,"IsUseOptionMat":true})"));
  EXPECT_FALSE(page->UseOption());
  EXPECT_FALSE(Shown(page->m_Sprites[1].Get()));
  // Refused: the request after it goes without the option unless it is chosen again.
  ASSERT_FALSE(Mgr().Card_RecvUpgrade(nullptr, 3));
  EXPECT_EQ(Answer(GMessageBoxButton::OK), "내부 오류");
  page->SendOk();
  EXPECT_THAT(Sent(), testing::ElementsAre(R"(CARD_UPGRADE {"Id":1,"Entry":0,"IsUseOptionMat":false})"));
}

TEST_F(EnchantTest, ASuccessToLevelNineClearsTheSelectionAndAFailureKeepsIt) {
  ASSERT_TRUE(Load({{1, 2101001}, {9, 2105008}}));
  Stack(10010, 3);
  Stack(10011, 2);
  // A refusal: the internal error, the card stays picked.
  Pick(tab, {1});
  page->SendOk();
  ASSERT_FALSE(Mgr().Card_RecvUpgrade(nullptr, 3));
  EXPECT_EQ(Answer(GMessageBoxButton::OK), "내부 오류");
  EXPECT_THAT(Mgr().Card_GetSelectedCards(), testing::ElementsAre(1u));
  EXPECT_FALSE(Mgr().Card_IsPacketPending());

  // An enchant to level 9 empties the selection; the result screen opens.
  Pick(tab, {9});
  page->SendOk();
  const NDCardUpgrade reply{9, 2101009, false};
  ASSERT_TRUE(Mgr().Card_RecvUpgrade(&reply, 0));
  EXPECT_TRUE(Mgr().Card_GetSelectedCards().empty());
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_CardEnchantResWindow>(); }));
}

TEST_F(EnchantTest, TheDarkStoneShortcutOpensTheDarkStoneTab) {
  page->MoveExDark();
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_ExtractDarkStoneWindow>(); }));
  EXPECT_EQ(mgr->GetUI<GUICardDeck_MainWindow>()->ShowIndex(), eIndex::Sixth);
}

}  // namespace
