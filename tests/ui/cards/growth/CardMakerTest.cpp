// The card maker at NPC 50001: the recipe lists of the player's job, the
// ready page's checks and what leaving it does.

#include "masterdata/tables/DBC_Card_Making.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICard_SlotCtrl.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/cards/GUICard_Supplier.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"
#include "ui/cards/growth/GrowthTest.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"

namespace {

using testing::ElementsAre;

class CardMakerTest : public growthtest::GrowthTest {
 protected:
  std::string ExtraSql() const override {
    return std::string(growthtest::kGrowthSql) + R"SQL(
      INSERT INTO "Npc_Contents" VALUES (95001, 50001, 1, '', '', 0, '', '', 0, 0),
        (95002, 50001, 2, '', '', 0, '', '', 0, 0), (95003, 50001, 3, '', '', 0, '', '', 0, 0);
    )SQL";
  }
  // Both getters read the window straight from the manager, so they need a card maker that has
  // been opened first.
  GUICardDeck_GenerateList* List() { return mgr->GetUI<GUICardDeck_GenerateListWindow>()->Script(); }
  GUICardDeck_GenerateReady* Ready() {
    return mgr->GetUI<GUICardDeck_GenerateReadyWindow>()->GetChildWnd<GUICardDeck_GenerateReady>();
  }
  // The cards a list shows, in order.
  static std::vector<int32_t> Cards(const engine::Ref<GUICard_SupplierbyTableShow>& list) {
    std::vector<int32_t> out;
    // activeSelf is the slot's own flag and ignores its parents, so a list that is itself hidden
    // can be read too. Empty references and switched-off slots are left out.
    for (const auto& slot : list->Slots())
      if (slot.Get() && slot->gameObject()->activeSelf()) out.push_back(slot->GetTableID());
    return out;
  }
  // The tests see State01 after opening, State02 on the ready page and State03 once the list is
  // back.
  Type_NpcState State() { return mgr->GetUI<GUICardDeck_GenerateNpcWindow>()->Script()->CurState(); }
};

TEST_F(CardMakerTest, TheListsHoldTheJobsRecipesOfOneKindByTheCardTheyMake) {
  auto* maker = OpenCardMaker();
  EXPECT_TRUE(maker->IsGeneral);  // the shortcut passes nothing: the general list
  EXPECT_EQ(State(), Type_NpcState::State01);
  GUICardDeck_GenerateList* list = List();
  EXPECT_TRUE(list->m_SupplierCreatable->gameObject()->activeSelf());
  EXPECT_FALSE(list->m_SupplierCreateOnly->gameObject()->activeSelf());
  EXPECT_THAT(Cards(list->m_SupplierCreatable), ElementsAre(2107001));
  // Both lists are filled at opening whichever kind is shown; this one is hidden at this point.
  EXPECT_THAT(Cards(list->m_SupplierCreateOnly), ElementsAre(2106001));  // not the other job's
  mgr->CloseUI(maker, false);
  Step(2);
  // The argument 1 asks for the other kind. The maker is closed first so that it opens anew with
  // it.
  maker = OpenCardMaker({int32_t{1}});
  EXPECT_FALSE(maker->IsGeneral);
  EXPECT_TRUE(List()->m_SupplierCreateOnly->gameObject()->activeSelf());
}

TEST_F(CardMakerTest, ATappedRecipeOpensTheReadyPageAndLeavingItBringsTheListBack) {
  OpenCardMaker({int32_t{1}});
  GUICardDeck_CommonCard* recipe = List()->m_SupplierCreateOnly->Slots().front().Get();
  ASSERT_NE(recipe, nullptr);
  recipe->Controller()->OnClick();
  ASSERT_EQ(ReadyCard(), 2106001);
  EXPECT_EQ(Ready()->Recipe()->ID, 1);  // found by the card it makes
  EXPECT_EQ(State(), Type_NpcState::State02);
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_GenerateListWindow>());
  Ready()->OnDecline();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_GenerateListWindow>(); }));
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_GenerateReadyWindow>());
  EXPECT_EQ(State(), Type_NpcState::State03);
  EXPECT_FALSE(mgr->GetUI<GUICardDeck_GenerateNpcWindow>()->IsGeneral);  // the kind is kept
  // The general button while the ready page is up: the page closes, the general list shows.
  GUICardDeck_GenerateNpcWindow::ShowReadyOfOpenWindow(2106001);
  ASSERT_EQ(ReadyCard(), 2106001);
  // The maker was opened for the other kind, so the button has to change the kind as well as leave
  // the ready page.
  mgr->GetUI<GUICardDeck_GenerateNpcWindow>()->Script()->On_General();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_GenerateListWindow>(); }));
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_GenerateReadyWindow>());
  EXPECT_TRUE(List()->ShowGeneral);
}

TEST_F(CardMakerTest, TheKindButtonsAppearASecondAfterOpening) {
  // Supplies the two prefabs the button effects are made from, so that HasButtonFx has something
  // to report.
  for (const char* fx : {"EF_UI_CardMaking_Special_Button", "EF_UI_CardMaking_Normal_Button"})
    Put(std::string("UI3dRes/") + fx + ".prefab",
        std::string(R"({"root": {"name": ")") + fx + R"(", "components": [{"type": "ParticleSystem"}]}})");
  auto* maker = OpenCardMaker();
  GUICardDeck_GenerateNpc* panel = maker->Script();
  EXPECT_FALSE(panel->m_Btns->activeSelf());
  // 1.1 s in steps of 0.05 s goes just past the one-second delay.
  m_engine->StepSeconds(1.1f, 0.05f);
  EXPECT_TRUE(panel->m_Btns->activeSelf());
  EXPECT_TRUE(panel->HasButtonFx());
  mgr->CloseUI(maker, false);
  Step(2);
  EXPECT_FALSE(panel->HasButtonFx());
  // Closed before the second: no button and no effect is left.
  maker = OpenCardMaker();
  mgr->CloseUI(maker, false);
  // Runs past the moment at which the buttons would have appeared, so a delay still alive after
  // the close would show up here.
  m_engine->StepSeconds(1.2f, 0.05f);
  EXPECT_FALSE(panel->m_Btns->activeSelf());
  EXPECT_FALSE(panel->HasButtonFx());
}

TEST_F(CardMakerTest, TheReadyPageChecksMaterialOverEveryStackThenGoldThenRoom) {
  struct Case {
    const char* name;
    std::vector<int32_t> stacks;  // of 10040
    int32_t gold;
    int32_t room;  // free places in the collection
    bool shortLook;
    bool buttons;
    std::vector<std::string> boxes;
    bool sends;
  };
  // The recipe costs 10 of item 10040 and 1,000 gold. Each refused case lacks exactly one thing,
  // so its box shows which check stopped it: 9 pieces, 999 gold, or no free place.
  const Case cases[] = {
      {"exactly the material over two stacks", {6, 4}, 1000, 1, false, true, {"제작할까요"}, true},
      {"one material short", {9}, 1000, 1, true, false, {"재료 부족(제작)"}, false},
      {"one gold short", {10}, 999, 1, false, true, {"골드 부족(제작)"}, false},
      {"a full collection", {10}, 1000, 0, false, true, {"카드 칸 부족"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBag();
    for (int32_t n : c.stacks) Stack(10040, n);
    me.data.Gold = c.gold;
    // Two cards are loaded and the limit is two plus the room: room 1 gives a limit of 3 with one
    // place free, room 0 a limit of 2 that is already full.
    ASSERT_TRUE(Load({{1, 2101001}, {2, 2101002}}, {}, "", 2 + c.room));
    OpenCardMaker({int32_t{1}});
    GUICardDeck_GenerateNpcWindow::ShowReadyOfOpenWindow(2106001);
    ASSERT_EQ(ReadyCard(), 2106001);
    GUICardDeck_GenerateReady* page = Ready();
    EXPECT_EQ(page->m_CntLabels->m_Data[1]->activeSelf(), c.shortLook);
    // The page has two count labels and uses the second when material is short. The expected count
    // is 10 for the two stacks (6 + 4) and otherwise that of the single stack.
    EXPECT_EQ(Text(c.shortLook ? page->m_ReqItemCount2 : page->m_ReqItemCount),
              std::to_string(c.stacks.size() == 2 ? 10 : c.stacks[0]));
    EXPECT_EQ(Text(page->m_ReqItemCountMax), "10");
    EXPECT_EQ(Text(page->m_ReqGold), "1,000");
    EXPECT_EQ(page->m_ConfirmCtrl->m_Accept->Active(), c.buttons);
    // Called directly, so it runs even where the accept button is off; with 9 pieces it answers
    // with the shortage box.
    page->OnAccept();
    std::vector<std::string> texts;
    texts.push_back(Answer(GMessageBoxButton::OK));
    EXPECT_EQ(texts, c.boxes);
    Answer(GMessageBoxButton::OK);  // what the shop may say
    std::vector<std::string> cardRequests;
    // rfind with position 0 can match only at the start, so this keeps the requests beginning with
    // CARD_ and drops the shop's.
    for (const auto& r : Sent())
      if (r.rfind("CARD_", 0) == 0) cardRequests.push_back(r);
    if (c.sends)
      EXPECT_THAT(cardRequests, ElementsAre(R"(CARD_GENERATE {"Card":2106001})"));
    else
      EXPECT_TRUE(cardRequests.empty());
    // Forgets the request still waiting for its answer; left pending, it would hold back the next
    // case's request.
    Mgr().Card_PacketClear();
    mgr->CloseUI<GUICardDeck_GenerateNpcWindow>(false);
    Step(2);
  }
}

TEST_F(CardMakerTest, ARefusedMakingShowsTheErrorNameAndTheBackKeyOnTheListClosesTheMaker) {
  Stack(10040, 10);
  ASSERT_TRUE(Load({}));
  auto* maker = OpenCardMaker({int32_t{1}});
  GUICardDeck_GenerateNpcWindow::ShowReadyOfOpenWindow(2106001);
  ASSERT_EQ(ReadyCard(), 2106001);
  Ready()->Generate();
  // Each refusal answers its own Generate, which is called directly and not through accept and its
  // question.
  Mgr().Card_RecvGenerate(nullptr, 77777);
  EXPECT_EQ(Answer(GMessageBoxButton::OK), "[ TempUIStr System ]서버 패킷이 올바르지 않습니다. UnknownError");
  // A code without a name shows its number.
  Ready()->Generate();
  Mgr().Card_RecvGenerate(nullptr, 4321);
  EXPECT_EQ(Answer(GMessageBoxButton::OK), "[ TempUIStr System ]서버 패킷이 올바르지 않습니다. 4321");
  EXPECT_TRUE(mgr->IsVisible<GUICardDeck_GenerateReadyWindow>());
  // Back on the ready page returns to the list; back on the list closes the maker with it.
  mgr->Back();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUICardDeck_GenerateListWindow>(); }));
  EXPECT_TRUE(maker->IsVisible());
  mgr->Back();
  Step(3);
  // One Back takes both windows down, while the Back before it only left the ready page.
  EXPECT_FALSE(maker->IsVisible());
  EXPECT_FALSE(mgr->IsVisible<GUICardDeck_GenerateListWindow>());
}

}  // namespace
