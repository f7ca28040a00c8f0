// The awaken, synthesis, sale and extraction pages: what each shows and
// allows for the picked cards, the player's gold and the bag, and what accept
// does; the dark-stone result's count line.

#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/growth/GUICardDeck_Awaken.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/cards/growth/GUICardDeck_ExtractHoly.h"
#include "ui/cards/growth/GUICardDeck_Multiply.h"
#include "ui/cards/growth/GUICardDeck_SelectCardSellWindow.h"
#include "ui/cards/growth/GrowthTest.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"

namespace {

using eIndex = GUIMenuWindow::eIndex;
using testing::ElementsAre;
using testing::IsEmpty;

class GrowthPagesTest : public growthtest::GrowthTest {
 protected:
  static bool AcceptOn(const engine::Ref<GUICardDeck_ConfirmCtrl>& c) { return c->m_Accept->Active(); }
  static bool DeclineOn(const engine::Ref<GUICardDeck_ConfirmCtrl>& c) { return c->m_Decline->Active(); }
  // Accept, then OK on every box until none is left; the texts in order.
  template <class Page>
  std::vector<std::string> AcceptAll(Page* page) {
    page->OnAccept();
    std::vector<std::string> texts;
    // Boxes can follow one another, such as a question and then a refusal. The limit of four ends
    // the loop if a box keeps coming back; no box at all gives an empty list.
    for (int i = 0; i < 4 && !OpenBox().empty(); ++i) texts.push_back(Answer(GMessageBoxButton::OK));
    return texts;
  }
  // The card requests sent (shop requests left out).
  std::vector<std::string> CardRequests() {
    std::vector<std::string> out;
    // Sent hands over what has gone out since it was last called, so each call sees only new
    // requests and doubles as a reset.
    for (const auto& r : Sent())
      if (r.rfind("CARD_", 0) == 0) out.push_back(r);
    return out;
  }
};

TEST_F(GrowthPagesTest, AwakeningNeedsALevelNineCardItsMaterialOverEveryStackAndTheGold) {
  // Card 1 is level 9 with an awakening row, card 2 is not level 9 but still gets an active accept
  // button, and card 3 has no row.
  ASSERT_TRUE(Load({{1, 2101009}, {2, 2105008}, {3, 2101001}}));
  auto* tab = OpenTab<GUICardDeck_AwakenWindow>(eIndex::Third);
  auto* page = PageOf<GUICardDeck_Awaken>(tab);
  ASSERT_NE(page, nullptr);
  struct Case {
    const char* name;
    uint32_t card;
    int32_t gold;
    std::vector<int32_t> stacks;  // of 10130
    bool accept;
    std::vector<std::string> boxes;
    bool sends;
    bool keepsSelection;
  };
  // The cost is 4 of item 10130 and 3,000 gold. Stacks of 3 and 1 just reach it; 2,999 gold or 3
  // pieces fall one short. Gold does not switch the button off: one short still allows accept, and
  // the refusal comes after the question.
  const Case cases[] = {
      {"material over two stacks, gold exactly", 1, 3000, {3, 1}, true, {"각성할까요"}, true, true},
      {"one gold short", 1, 2999, {4}, true, {"각성할까요", "골드 부족(각성)"}, false, true},
      {"one material short", 1, 3000, {3}, false, {"각성할까요"}, false, false},
      {"not level 9", 2, 3000, {4}, true, {"각성할까요", "각성할 수 없습니다"}, false, true},
      {"no awakening row", 3, 3000, {4}, false, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBag();
    for (int32_t n : c.stacks) Stack(10130, n);
    me.data.Gold = c.gold;
    Pick(tab, {c.card});
    EXPECT_EQ(AcceptOn(page->m_ConfirmCtrl), c.accept);
    // A case that loses its selection on the refresh ends here, with its boxes and requests left
    // out, because accept would have no card to work on.
    if (Mgr().Card_GetSelectedCnt() == 0) {  // bad data clears the selection on the refresh
      EXPECT_FALSE(c.keepsSelection);
      continue;
    }
    EXPECT_EQ(page->OldResId(), 2104009);
    EXPECT_EQ(AcceptAll(page), c.boxes);
    const auto sent = CardRequests();
    if (c.sends) {
      // OldCard is the card's own id in the collection, not its table id 2101009. NewCard goes out
      // as 0.
      EXPECT_THAT(sent, ElementsAre(R"(CARD_AWAKEN {"OldCard":1,"NewCard":0})"));
      Mgr().Card_PacketClear();
    } else {
      EXPECT_THAT(sent, IsEmpty());
    }
    EXPECT_EQ(Mgr().Card_GetSelectedCnt() > 0, c.keepsSelection);
  }
  // The counts shown are those of every stack.
  ClearBag();
  Stack(10130, 2);
  Stack(10130, 2);
  Pick(tab, {1});
  EXPECT_EQ(Text(page->m_AmountUI->m_LabelCountCur), "4");
  EXPECT_EQ(Text(page->m_Labels, 0), "3,000");
  EXPECT_EQ(Text(page->m_Labels, 2), "각성석");
}

TEST_F(GrowthPagesTest, SynthesisTakesTwoLevelNineCardsOfOneRarityWithARow) {
  // Cards 1 and 2 are of rarity 3; cards 3 and 5 share a rarity that has no synthesis row; card 4
  // is below level 9.
  ASSERT_TRUE(Load({{1, 2101009}, {2, 2102009}, {3, 2103009}, {4, 2101001}, {5, 2104009}}));
  auto* tab = OpenTab<GUICardDeck_MultiplyWindow>(eIndex::Fourth);
  auto* page = PageOf<GUICardDeck_Multiply>(tab);
  ASSERT_NE(page, nullptr);
  struct Case {
    const char* name;
    std::vector<uint32_t> cards;
    bool kept;  // the selection survives the refresh
    bool accept;
    std::string gold;
  };
  const Case cases[] = {
      {"one card", {1}, true, false, "4,000"},
      {"a pair of rarity 3", {1, 2}, true, true, "4,000"},
      {"rarities 3 and 4", {1, 3}, false, false, "4,000"},
      {"a card below level 9", {4}, false, false, ""},
      {"a rarity without a row", {3, 5}, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mgr().Card_SetSelectMax(2);
    Text(page->m_Labels, 0);
    // Emptied first so that the gold compared below must have been written by this refresh and not
    // left over from the case before.
    page->m_Labels[0]->SetText("");
    Mgr().Card_ClearSelected();
    for (uint32_t id : c.cards) Mgr().Card_AddSelected(id);
    tab->UpdateData();
    EXPECT_EQ(Mgr().Card_GetSelectedCnt() > 0, c.kept);
    EXPECT_EQ(AcceptOn(page->m_ConfirmCtrl), c.accept);
    // The label is compared only where the selection survives; for a cleared one the gold in the
    // case plays no part.
    if (c.kept) { EXPECT_EQ(Text(page->m_Labels, 0), c.gold); }
  }
  // Gold: exactly the cost sends the pair, one less offers the shop.
  for (auto [gold, sends] : {std::pair{3999, false}, std::pair{4000, true}}) {
    SCOPED_TRACE(gold);
    me.data.Gold = gold;
    Pick(tab, {1, 2});
    const auto boxes = AcceptAll(page);
    EXPECT_EQ(boxes.front(), "합성할까요");
    if (sends) {
      EXPECT_THAT(CardRequests(), ElementsAre(R"(CARD_SYNTHESIS {"MaterialCard":[1,2],"NewCard":0})"));
    } else {
      EXPECT_EQ(boxes.back(), "골드 부족(합성)");
      EXPECT_THAT(CardRequests(), IsEmpty());
    }
  }
}

TEST_F(GrowthPagesTest, TheSynthesisListFollowsItsToggleAndTheNumberOfPickedCards) {
  ASSERT_TRUE(Load({{1, 2101009}, {2, 2102009}}));
  auto* tab = OpenTab<GUICardDeck_MultiplyWindow>(eIndex::Fourth);
  GUICardDeck_CardsEditScroll* list = tab->ListScroll()->GetScript();
  ASSERT_NE(list, nullptr);
  using Sort = GUISlotCardSorter::eType;
  struct Case {
    bool toggle;
    std::vector<uint32_t> picks;
    Sort sort;
  };
  const Case cases[] = {
      {false, {1}, Sort::Card_Common},
      {true, {}, Sort::Card_Synthesis},
      {true, {1}, Sort::Card_SynthesisSE},
      {true, {1, 2}, Sort::Card_SynthesisSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picks.size());
    // OnSynthesis flips the toggle, so it is called only when the list is not already in the
    // wanted state.
    if (list->ActiveSynthesis() != c.toggle) list->OnSynthesis();
    Mgr().Card_ClearSelected();
    for (uint32_t id : c.picks) Mgr().Card_AddSelected(id);
    tab->UpdateData();
    // With the toggle on, the first picked card already changes the sort and a second one changes
    // nothing more; with it off, a picked card leaves the common sort.
    EXPECT_EQ(list->m_Sorttype, static_cast<int32_t>(c.sort));
  }
}

TEST_F(GrowthPagesTest, TheSalePageShowsTheEarningsAndReportsTheTotalOfTheSoldCards) {
  ASSERT_TRUE(Load({{1, 2101001}, {2, 2101002}, {3, 2101009}, {4, 2105008}}));
  auto* tab = OpenTab<GUICardDeck_SellWindow>(eIndex::Seventh);
  auto* page = PageOf<GUICardDeck_SelectCardSellWindow>(tab);
  ASSERT_NE(page, nullptr);
  struct Case {
    std::vector<uint32_t> cards;
    const char* text;
    bool buttons;
  };
  // Cards 1, 2 and 4 come to 350 gold together, while card 3 is worth 0 and gives the same text as
  // an empty selection; only the buttons tell those two apart. The last case leaves its three
  // cards picked for the accept below.
  const Case cases[] = {
      {{}, "팔 카드를 고르세요", false},
      {{3}, "팔 카드를 고르세요", true},  // worth nothing, still sellable
      {{1, 2, 4}, "합계 350 골드", true},
  };
  for (const Case& c : cases) {
    Mgr().Card_ClearSelected();
    for (uint32_t id : c.cards) Mgr().Card_AddSelected(id);
    tab->UpdateData();
    EXPECT_EQ(Text(page->m_Labels, 0), c.text);
    EXPECT_EQ(AcceptOn(page->m_ConfirmCtrl), c.buttons);
    EXPECT_EQ(DeclineOn(page->m_ConfirmCtrl), c.buttons);
  }
  // A refusal says so and keeps the cards picked.
  EXPECT_EQ(AcceptAll(page), std::vector<std::string>{"팔까요"});
  EXPECT_THAT(CardRequests(), ElementsAre(R"(CARD_SELL {"Id":[1,2,4]})"));
  Mgr().Card_RecvSell(5);
  EXPECT_EQ(Answer(GMessageBoxButton::OK), "서버 오류");
  EXPECT_EQ(Mgr().Card_GetSelectedCnt(), 3);
  // A sale reports the table's total of the cards sold.
  page->Send_Sell();
  Mgr().Card_RecvSell(0);
  // The reply brings only a result code, so the 350 is worked out on this side from the cards that
  // were sold.
  EXPECT_EQ(Answer(GMessageBoxButton::OK), "350 골드를 받았습니다");
  EXPECT_EQ(Mgr().Card_GetSelectedCnt(), 0);
  EXPECT_EQ(Mgr().Card_Find(1), nullptr);
  EXPECT_EQ(Text(page->m_Labels, 0), "팔 카드를 고르세요");
  EXPECT_FALSE(Mgr().Card_IsPacketPending());
}

TEST_F(GrowthPagesTest, HolyStoneExtractionChecksTheBagBeforeTheGold) {
  ASSERT_TRUE(Load({{1, 2101001}, {2, 2101002}, {3, 2102009}}));
  auto* tab = OpenTab<GUICardDeck_ExtractHolyStoneWindow>(eIndex::Fifth);
  auto* page = PageOf<GUICardDeck_ExtractHolyWindow>(tab);
  ASSERT_NE(page, nullptr);
  // Nothing picked: empty texts, the guide, no icon, no buttons.
  Pick(tab, {});
  EXPECT_EQ(Text(page->m_Labels, 0), "");
  EXPECT_TRUE(Shown(page->m_Labels[2].Get()));
  EXPECT_EQ(page->SlotsIndex(), GItemIconMgr::DEFAULT_KEY);
  EXPECT_FALSE(AcceptOn(page->m_ConfirmCtrl));
  // Two picked: only the first counts.
  Pick(tab, {2, 3});
  // 600 is the cost of card 2, the first picked; adding card 3 changes neither the cost nor the
  // stone.
  EXPECT_EQ(Text(page->m_Labels, 0), "600");
  EXPECT_EQ(Text(page->m_Labels, 1), "번개 신석");
  EXPECT_NE(page->SlotsIndex(), GItemIconMgr::DEFAULT_KEY);
  struct Case {
    const char* name;
    int32_t room;
    bool stoneOwned;
    int32_t gold;
    std::vector<std::string> boxes;
    bool sends;
  };
  // A stone already in the bag lets the extraction through without a free place. The last case
  // lacks both room and gold and gets the bag's box, which shows that the bag is checked first.
  const Case cases[] = {
      {"room and gold exactly", 1, false, 600, {"신석을 추출할까요"}, true},
      {"one gold short", 1, false, 599, {"신석을 추출할까요", "골드 부족(신석)"}, false},
      {"a full bag", 0, false, 600, {"신석을 추출할까요", "가방이 가득(신석)"}, false},
      {"a full bag holding the stone", 0, true, 600, {"신석을 추출할까요"}, true},
      {"a full bag and no gold", 0, false, 0, {"신석을 추출할까요", "가방이 가득(신석)"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBag();
    // The owned stone takes a place itself, so one is added for it: room 0 with the stone gives a
    // bag of one place, filled by the stone.
    Bag(c.room + (c.stoneOwned ? 1 : 0));
    if (c.stoneOwned) Stack(20101, 1);
    me.data.Gold = c.gold;
    EXPECT_EQ(AcceptAll(page), c.boxes);
    if (c.sends) {
      EXPECT_THAT(CardRequests(), ElementsAre(R"(CARD_EXTRACT_HOLY {"Id":2})"));
      Mgr().Card_PacketClear();
    } else {
      EXPECT_THAT(CardRequests(), IsEmpty());
    }
  }
  // While another card request waits for its answer, an accept sends nothing
  // and the pick stays.
  ClearBag();
  Bag(1);
  me.data.Gold = 600;
  // Left unanswered, so this request is still pending when accept runs. Gold and room suffice by
  // now, which leaves the pending request as the only thing that can stop the extraction.
  Mgr().Card_SendProtect(3, nullptr, nullptr);
  ASSERT_THAT(CardRequests(), ElementsAre(testing::StartsWith("CARD_PROTECT")));
  const std::vector<uint32_t> picked = Mgr().Card_GetSelectedCards();
  // The list is a copy taken before accept. Were it empty, the comparison at the end would hold
  // without proving that the pick stayed.
  ASSERT_FALSE(picked.empty());
  AcceptAll(page);
  EXPECT_THAT(CardRequests(), IsEmpty());
  EXPECT_EQ(Mgr().Card_GetSelectedCards(), picked);
}

TEST_F(GrowthPagesTest, TheHolyStoneResultNamesTheCardAndTheStoneOfItsExtractionRow) {
  ASSERT_TRUE(Load({{1, 2101001}}));
  auto* tab = OpenTab<GUICardDeck_ExtractHolyStoneWindow>(eIndex::Fifth);
  Pick(tab, {1});
  // Sends directly, without going through accept and its question; the Sent after it only empties
  // the record.
  PageOf<GUICardDeck_ExtractHolyWindow>(tab)->Send_Extract();
  Sent();
  ASSERT_TRUE(Mgr().Card_RecvExtractHoly(0));
  EXPECT_EQ(Mgr().Card_GetSelectedCnt(), 0);
  auto* shell = mgr->GetUI<GUICardDeck_CardExtractHolyResWindow>();
  // Waits for the request to stop being pending, which can come later than the reply's true. The
  // shell is tested for null inside the condition, so a missing window fails the wait instead of
  // crashing it.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return shell && !Mgr().Card_IsPacketPending(); }));
  auto* res = shell->GetChildWnd<GUICardDeck_ExtractHolyRes>();
  EXPECT_EQ(Text(res->m_SubTitles, 0), "번개에서 추출");
  EXPECT_EQ(Text(res->m_Explain), "번개의 신석");
  const auto* icons = GItemIconMgr::Get()->Group(res->SlotsIndex());
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->front()->ItemInfoByMdb()->ID, 20101);
}

TEST_F(GrowthPagesTest, DarkStonesYieldTheTableTotalAndTheResultShowsTheBonusOverIt) {
  ASSERT_TRUE(Load({{1, 2101001}, {2, 2101002}, {3, 2103009}, {4, 2105008}}));
  auto* tab = OpenTab<GUICardDeck_ExtractDarkStoneWindow>(eIndex::Sixth);
  auto* page = PageOf<GUICardDeck_ExtractDarkWindow>(tab);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->DarkStoneID(), 10150);
  // An empty selection: the guide, no buttons, and accept offers nothing.
  Pick(tab, {});
  EXPECT_EQ(Text(page->m_Labels, 0), "마석 카드를 고르세요");
  EXPECT_FALSE(AcceptOn(page->m_ConfirmCtrl));
  EXPECT_THAT(AcceptAll(page), IsEmpty());
  // A card without a row empties the text.
  Pick(tab, {1, 4});
  // Card 4 has no dark-stone row. Card 1 has a yield, but no partial total is shown: one card
  // without a row empties the whole text.
  EXPECT_EQ(Text(page->m_Labels, 0), "");
  Pick(tab, {1, 2, 3});
  EXPECT_EQ(Text(page->m_Labels, 0), "마석 9개");

  struct Case {
    int32_t earn;
    bool lucky;
    const char* title;
    const char* count;
  };
  // The table total of the three cards is 9. Earning 12 shows 9 plus a bonus of 12 - 9 = 3, while
  // 7 is below the total and shows as a plain 7. A lucky reply changes the title and the
  // explanation but not the count line.
  const Case cases[] = {
      {9, false, "성공", "9개 획득"},
      {12, false, "성공", "9개 + 보너스 3개"},
      {7, false, "성공", "7개 획득"},
      {9, true, "대성공", "9개 획득"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earn);
    // Loaded anew in each case, so that cards 1 to 3 are there to pick whatever the reply before
    // did to the collection.
    ASSERT_TRUE(Load({{1, 2101001}, {2, 2101002}, {3, 2103009}}));
    Pick(tab, {1, 2, 3});
    EXPECT_EQ(AcceptAll(page), std::vector<std::string>{"마석을 추출할까요?"});
    // EarnCount and IsLucky go out as 0 and false; the real values come back in the reply.
    EXPECT_THAT(CardRequests(), ElementsAre(R"(CARD_EXTRACT_DARK {"Id":[1,2,3],"EarnCount":0,"IsLucky":false})"));
    const NDCardExtractDarkStone reply{{1, 2, 3}, c.earn, c.lucky};
    ASSERT_TRUE(Mgr().Card_RecvExtractDark(&reply, 0));
    auto* shell = mgr->GetUI<GUICardDeck_CardExtractDarkResWindow>();
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return shell && shell->IsVisible(); }));
    auto* res = shell->GetChildWnd<GUICardDeck_ExtractDarkRes>();
    EXPECT_EQ(Text(res->m_Title), c.title);
    EXPECT_EQ(Text(res->m_Explain), c.lucky ? "보너스 설명" : "마석 설명");
    EXPECT_EQ(Text(res->m_SubTitles, 0), c.count);
    EXPECT_FALSE(Mgr().Card_IsPacketPending());
    // The result window is closed before the next case, whose wait would otherwise end at once on
    // the window still visible from this one.
    mgr->CloseUI(shell, false);
    Step(2);
  }
  // A full bag without dark stones refuses; with one it sends.
  ASSERT_TRUE(Load({{1, 2101001}}));
  Bag(0);
  Pick(tab, {1});
  EXPECT_EQ(AcceptAll(page), (std::vector<std::string>{"마석을 추출할까요?", "가방이 가득(마석)"}));
  Bag(1);
  Stack(10150, 1);
  EXPECT_EQ(AcceptAll(page), std::vector<std::string>{"마석을 추출할까요?"});
  EXPECT_EQ(CardRequests().size(), 1u);
}

TEST_F(GrowthPagesTest, ADarkStoneCountWithoutATableTotalIsThePlainCount) {
  // A card without a dark-stone row: the table total cannot be made.
  ASSERT_TRUE(Load({{1, 2105008}}));
  // Goes through the manager and not the page, so that a card without a row can be sent.
  Mgr().Card_SendExtractDark({1}, nullptr, nullptr);
  const NDCardExtractDarkStone reply{{1}, 4, false};
  ASSERT_TRUE(Mgr().Card_RecvExtractDark(&reply, 0));
  // The callback gives the window its reply as it is opened, so the count line is built from the 4
  // in it.
  auto* shell = mgr->OpenUI<GUICardDeck_CardExtractDarkResWindow>(
      [&](GUICardDeck_CardExtractDarkResWindow& w) { w.Begin(reply); });
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return shell->IsVisible(); }));
  EXPECT_EQ(Text(shell->GetChildWnd<GUICardDeck_ExtractDarkRes>()->m_SubTitles, 0), "4개 획득");
  EXPECT_FALSE(Mgr().Card_IsPacketPending());
}

}  // namespace
