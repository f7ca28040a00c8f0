// The timed result screens: when each lets the back key close it and when it
// frees the card request slot, their steps, and the screens that cannot show
// a result leaving at once.

#include "net/protocol/records/CardMessages.h"
#include "ui/cards/GUICardDeck_ResultInfo.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/growth/GUICardDeck_Awaken.h"
#include "ui/cards/growth/GUICardDeck_Enchant.h"
#include "ui/cards/growth/GUICardDeck_ExtractDark.h"
#include "ui/cards/growth/GUICardDeck_ExtractHoly.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"
#include "ui/cards/growth/GUICardDeck_Multiply.h"
#include "ui/cards/growth/GrowthTest.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTopMost.h"

namespace {

using eIndex = GUIMenuWindow::eIndex;

// Times the result screens in small engine steps and checks when back works and when the card
// request slot is released. Answers are handed straight to the manager's Card_Recv methods, so no
// server is involved. One test lets each page send and open its own screen; the others take the
// slot with TakeSlot or a send of their own, then open the shell directly. The slot has to be
// taken before a screen opens, or finding it free would prove nothing.
class ResultScreensTest : public growthtest::GrowthTest {
 protected:
  // Takes the card request slot the way a page does (a sale nobody answers).
  void TakeSlot() {
    // The request slot is shared, so a sale can stand for whichever request a screen should free.
    // Card 1 need not be loaded: the card reveal test calls this with no cards.
    Mgr().Card_SendSell({1}, nullptr, nullptr);
    Sent();
    ASSERT_TRUE(Mgr().Card_IsPacketPending());
  }
  template <class Shell>
  Shell* UntilShown(Shell* shell) {
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return shell->IsVisible(); }));
    return shell;
  }
  // Shown without a result.
  template <class Shell>
  Shell* ShowShell() {
    return UntilShown(mgr->ShowUI<Shell>());
  }
  // Opened on a result by the shell's typed show.
  template <class Shell, class... Args>
  Shell* OpenShell(Args... args) {
    // The arguments are captured by copy, so the opener does not depend on this function's own
    // parameters staying alive.
    return UntilShown(mgr->OpenUI<Shell>([=](Shell& w) { w.Begin(args...); }));
  }
};

// Each screen is opened by its page's success; the clock starts at the answer.
TEST_F(ResultScreensTest, EachScreenAllowsBackAndFreesTheRequestAtItsInstant) {
  struct Case {
    const char* name;
    // Returns a value, so the cases check with EXPECT: ASSERT macros only work in functions
    // returning void.
    std::function<GUICardDeck_ResultShell*()> run;  // sends, answers, returns the shell
    // Seconds from the answer until Card_IsPacketPending turns false; 0 means the slot is already
    // free at the first look.
    float slotFreed;
    float backAllowed;
  };
  Stack(10010, 3);
  Stack(10011, 2);
  Stack(10130, 4);
  Stack(10040, 10);
  const Case cases[] = {
      {"enchant", [&]() -> GUICardDeck_ResultShell* {
         EXPECT_TRUE(Load({{1, 2101001}}));
         auto* tab = OpenTab<GUICardDeck_CardEnchantWindow>(eIndex::Second);
         Pick(tab, {1});
         PageOf<GUICardDeck_Enchant>(tab)->SendOk();
         // The next level of the same card, which makes this a success; the page's success then
         // opens the screen that GetUI finds.
         const NDCardUpgrade reply{1, 2101002, false};
         Mgr().Card_RecvUpgrade(&reply, 0);
         return mgr->GetUI<GUICardDeck_CardEnchantResWindow>();
       }, 2.0f, 3.5f},
      {"awaken", [&]() -> GUICardDeck_ResultShell* {
         EXPECT_TRUE(Load({{1, 2101009}}));
         auto* tab = OpenTab<GUICardDeck_AwakenWindow>(eIndex::Third);
         Pick(tab, {1});
         PageOf<GUICardDeck_Awaken>(tab)->Send_Awake();
         const NDCardAwaken reply{1, CardGuid(30, 2104009).Full};
         Mgr().Card_RecvAwake(&reply, 0);
         return mgr->GetUI<GUICardDeck_CardAwakeResWindow>();
       }, 0.0f, 14.3f},
      {"synthesis", [&]() -> GUICardDeck_ResultShell* {
         EXPECT_TRUE(Load({{1, 2101009}, {2, 2102009}}));
         auto* tab = OpenTab<GUICardDeck_MultiplyWindow>(eIndex::Fourth);
         Pick(tab, {1, 2});
         PageOf<GUICardDeck_Multiply>(tab)->Send_Extract();
         NDCardSynthesis reply;
         reply.MaterialCard = {1, 2};
         reply.NewCard = CardGuid(31, 2103009).Full;
         Mgr().Card_RecvSynthesis(&reply, 0);
         return mgr->GetUI<GUICardDeck_CardSynthesisResWindow>();
       }, 0.0f, 4.383f},
      {"holy stone", [&]() -> GUICardDeck_ResultShell* {
         EXPECT_TRUE(Load({{1, 2101001}}));
         auto* tab = OpenTab<GUICardDeck_ExtractHolyStoneWindow>(eIndex::Fifth);
         Pick(tab, {1});
         PageOf<GUICardDeck_ExtractHolyWindow>(tab)->Send_Extract();
         Mgr().Card_RecvExtractHoly(0);
         return mgr->GetUI<GUICardDeck_CardExtractHolyResWindow>();
       }, 0.0f, 3.5f},
      {"dark stone", [&]() -> GUICardDeck_ResultShell* {
         EXPECT_TRUE(Load({{1, 2101001}}));
         auto* tab = OpenTab<GUICardDeck_ExtractDarkStoneWindow>(eIndex::Sixth);
         Pick(tab, {1});
         PageOf<GUICardDeck_ExtractDarkWindow>(tab)->Send_Extract();
         const NDCardExtractDarkStone reply{{1}, 2, false};
         Mgr().Card_RecvExtractDark(&reply, 0);
         return mgr->GetUI<GUICardDeck_CardExtractDarkResWindow>();
       }, 0.0f, 3.5f},
      {"card making", [&]() -> GUICardDeck_ResultShell* {
         EXPECT_TRUE(Load({}));
         OpenCardMaker({int32_t{1}});
         GUICardDeck_GenerateNpcWindow::ShowReadyOfOpenWindow(2106001);
         EXPECT_EQ(ReadyCard(), 2106001);
         mgr->GetUI<GUICardDeck_GenerateReadyWindow>()->GetChildWnd<GUICardDeck_GenerateReady>()->Generate();
         const NDCardGenerate reply{CardGuid(32, 2106001).Full};
         Mgr().Card_RecvGenerate(&reply, 0);
         return mgr->GetUI<GUICardDeck_CardGenerateResWindow>();
       }, 0.0f, 5.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAll();
    GUICardDeck_ResultShell* shell = nullptr;
    [&] { shell = c.run(); }();
    ASSERT_NE(shell, nullptr);
    float freed = -1, back = -1, t = 0;
    // Runs until back is first allowed, for 16 seconds at most, which leaves room for awakening's
    // 14.3. Each pass looks at the slot before the back key, so a slot freed in the same step
    // still counts; one freed later leaves `freed` at -1 and fails.
    for (; t < 16.0f && back < 0; t += 0.05f) {
      if (freed < 0 && !Mgr().Card_IsPacketPending()) freed = t;
      // The part is asked only once the shell is visible and has one. Until back is allowed,
      // onBack must return true and leave the screen up.
      if (shell->IsVisible() && shell->Part()) {
        if (shell->PartAllowsBack())
          back = t;
        else
          EXPECT_TRUE(shell->onBack()) << "at " << t;  // swallowed
      }
      m_engine->StepSeconds(0.05f, 0.05f);
    }
    // The tolerance is just over three steps of 0.05: enchanting may free the slot between 1.84
    // and 2.16 seconds.
    EXPECT_NEAR(freed, c.slotFreed, 0.16f);
    EXPECT_NEAR(back, c.backAllowed, 0.16f);
    EXPECT_TRUE(shell->IsVisible());
    shell->onBack();
    Step(2);
    EXPECT_FALSE(shell->IsVisible());
    EXPECT_FALSE(Mgr().Card_IsPacketPending());
  }
}

TEST_F(ResultScreensTest, AScreenWithoutAResultToShowFreesTheRequestAndAllowsBackAtOnce) {
  ASSERT_TRUE(Load({{1, 2101001}}));
  struct Case {
    const char* name;
    std::function<GUICardDeck_ResultShell*()> show;
  };
  const Case cases[] = {
      {"enchant, no answer", [&] { return ShowShell<GUICardDeck_CardEnchantResWindow>(); }},
      {"enchant, no card row",
       [&] {
         return OpenShell<GUICardDeck_CardEnchantResWindow>(NDCardUpgrade{1, 2999999, false});
       }},
      {"enchant, neither success nor failure",
       [&] {
         // The manager recorded the card but the answer named no card: NotTry.
         Mgr().Card_PacketClear();
         // TakeSlot's sale was cleared so that this upgrade can hold the slot instead; the screen
         // then still has one to free.
         Mgr().Card_SendUpgrade(NDCardUpgrade{1, 0, false}, nullptr, nullptr);
         return OpenShell<GUICardDeck_CardEnchantResWindow>(NDCardUpgrade{1, 0, false});
       }},
      {"awaken, no card", [&] { return ShowShell<GUICardDeck_CardAwakeResWindow>(); }},
      {"synthesis, no cards", [&] { return ShowShell<GUICardDeck_CardSynthesisResWindow>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TakeSlot();
    GUICardDeck_ResultShell* shell = c.show();
    Step(2);
    EXPECT_FALSE(Mgr().Card_IsPacketPending());
    EXPECT_TRUE(shell->PartAllowsBack());
    shell->onBack();
    Step(2);
    EXPECT_FALSE(shell->IsVisible());
  }
}

TEST_F(ResultScreensTest, ACardRevealWithoutItsCardHolderLeavesAtOnce) {
  // The prefab is cut down to its root with the panel and the part, so the reveal finds no holder
  // to build its card in.
  Put("UI/Card_GenerateRes.prefab", R"({"root": {"name": "Card_GenerateRes", "components": [
      {"type": "Panel"}, {"type": "GUICardDeck_GenerateRes"}]}})");
  ASSERT_TRUE(Load({{1, 2101001}}));
  TakeSlot();
  auto* shell = OpenShell<GUICardDeck_CardGenerateResWindow>(std::vector<int32_t>{2106001});
  EXPECT_TRUE(WarnedSince(0, "Base Create Failed"));
  // Checked with no further steps once the screen is up: the slot is freed and back allowed while
  // it opens.
  EXPECT_FALSE(Mgr().Card_IsPacketPending());
  EXPECT_TRUE(shell->PartAllowsBack());
}

TEST_F(ResultScreensTest, TheEnchantResultShowsTheOutcomeAfterItsBuildUp) {
  ASSERT_TRUE(Load({{1, 2101001}}));
  struct Case {
    uint32_t entry;
    const char* title;
    int32_t shown;
  };
  for (const Case& c : {Case{2101002, "강화 성공", 2101002}, Case{2101001, "강화 실패", 2101001}}) {
    SCOPED_TRACE(c.title);
    // Each round starts from 2101001 again: an answer of 2101002 is then a success, and the same
    // entry once more a failure.
    Mgr().Card_Find(1)->EntryID = 2101001;
    // Lets the manager record the card that the answer is judged against. The callbacks are null,
    // so no page opens the screen and the test does it itself.
    Mgr().Card_SendUpgrade(NDCardUpgrade{1, 0, false}, nullptr, nullptr);
    const NDCardUpgrade reply{1, c.entry, false};
    Mgr().Card_RecvUpgrade(&reply, 0);
    auto* shell = OpenShell<GUICardDeck_CardEnchantResWindow>(reply);
    auto* res = shell->GetChildWnd<GUICardDeck_EnchantRes>();
    ASSERT_NE(res, nullptr);
    Step(2);
    EXPECT_TRUE(mgr->IsVisible<GUIWindowGUIEffectTopMost>());  // the build-up
    EXPECT_FALSE(Shown(res->m_Info.Get()));
    // Just past the 2.0 second build-up, when the title and card appear and the topmost effect is
    // gone.
    m_engine->StepSeconds(2.1f, 0.05f);
    EXPECT_TRUE(Shown(res->m_Info.Get()));
    EXPECT_EQ(Text(res->m_Info->m_Title), c.title);
    EXPECT_EQ(res->m_Info->TableId(), c.shown);
    EXPECT_FALSE(mgr->IsVisible<GUIWindowGUIEffectTopMost>());
    // Brings the total to about 3.6 seconds, past the 3.5 at which back is allowed, so onBack
    // closes the screen before the next round.
    m_engine->StepSeconds(1.5f, 0.05f);
    shell->onBack();
    Step(2);
  }
}

TEST_F(ResultScreensTest, TheCardRevealShowsTheCardAtItsThirdStepAndClosesTheFrontEffectOnAnEarlyClose) {
  ASSERT_TRUE(Load({}));
  TakeSlot();
  auto* shell = OpenShell<GUICardDeck_CardGenerateResWindow>(std::vector<int32_t>{2106001, 2107001});
  auto* res = shell->GetChildWnd<GUICardDeck_GenerateRes>();
  ASSERT_EQ(res->Cards().size(), 2u);  // both built, at one place
  EXPECT_EQ(res->Cards()[0]->transform()->localPosition(), res->Cards()[1]->transform()->localPosition());
  // Inactive through the first two steps, so its active flag tells when the card is revealed.
  const engine::Widget* holder = res->m_FxWidgets[0].Get();
  EXPECT_FALSE(holder->gameObject()->activeSelf());
  m_engine->StepSeconds(3.6f, 0.05f);  // second step: the front effect
  EXPECT_TRUE(mgr->IsVisible<GUIWindowGUIEffectTopMost>());
  EXPECT_FALSE(holder->gameObject()->activeSelf());
  m_engine->StepSeconds(1.0f, 0.05f);  // third step: the card
  EXPECT_TRUE(holder->gameObject()->activeSelf());
  EXPECT_TRUE(res->m_Button->activeSelf());
  // About 4.6 seconds in, while back is allowed only from about 5.1. A back press would be
  // swallowed here, so the early close goes through CloseUI.
  EXPECT_FALSE(res->CanBack());
  // Closed before the last step: the front effect goes too.
  mgr->CloseUI(shell, false);
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowGUIEffectTopMost>());
}

}  // namespace
