// The battle hand's timed moves with fixed frame steps: the battle-start
// shuffle and deal, the chase (picked and automatic) with its send-back, the
// recall, the full hand and its exchange, and the hand shuffle.

#include "net/protocol/records/StageMessages.h"
#include "ui/cards/hand/GUICardFullHandsExchange.h"
#include "ui/cards/hand/GUICardHandsShuffle.h"
#include "ui/cards/hand/GUICardHandsShuffleButton.h"
#include "ui/cards/hand/GUICardRecall.h"
#include "ui/cards/hand/HandTest.h"
#include "ui/cards/hand/states/GCardStateShuffle.h"

namespace handtest {
namespace {

constexpr float kTol = 0.11f;  // two frames

class HandTimingTest : public HandTest {
 protected:
  GCardStateShuffle& Shuffle() { return *static_cast<GCardStateShuffle*>(Host().GetState(eCardState::Shuffle)); }
  bool ButtonShown() { return Mgr().GetCardDeck()->m_ShuffleButton->gameObject()->activeSelf(); }
  void Start(int deck, std::vector<uint32_t> hand) {
    NDGameCardList list;
    list.CardCount = deck;
    list.Cards = std::move(hand);
    Mgr().RecvGameCardList(list);
    Mgr().OnShuffleBegin();
  }
};

TEST_F(HandTimingTest, TheShuffleMakesTwoCardsAStepUntilTheDeckIsBuiltThenGathersAndDeals) {
  struct Case {
    int deck;
    std::vector<size_t> madeBySteps;  // cards made after steps 1..4
  };
  for (const Case& c : {Case{7, {2, 4, 6, 7}}, Case{8, {2, 4, 6, 8}}}) {
    SCOPED_TRACE(c.deck);
    OpenHand();
    int readyCalls = 0;
    Hands().CallBackFunc += [&](const std::string& e, const ObjectArray&) { readyCalls += e == "ReadyPulloutComplate"; };
    Start(c.deck, {3001, 3002, 3003});
    ASSERT_EQ(Mgr().GetStateType(), eCardState::Shuffle);
    EXPECT_EQ(Shuffle().m_CardList.size(), c.madeBySteps[0]);  // the first step runs at once
    for (size_t k = 1; k < c.madeBySteps.size(); ++k) {
      const float t = TimeUntil([&] { return Shuffle().m_CardList.size() == c.madeBySteps[k]; }, 1.0f);
      EXPECT_NEAR(t, 0.1f, kTol) << "step " << k + 1;
    }
    // The last card made ends the mixing when its 0.3 s move completes; no card more is made.
    const float mixEnd =
        TimeUntil([&] { return Shuffle().m_SuffleStep == GCardStateShuffle::eCardShuffleStep::MixRotate; });
    EXPECT_NEAR(mixEnd, 0.3f, kTol);
    EXPECT_EQ(Shuffle().m_CardList.size(), static_cast<size_t>(c.deck));
    // The mix routine sees it at its next step (up to 0.1 s) and flashes the
    // completion effect; then 0.5 s of the effect, the gathering into the pile
    // and 1 s more.
    EXPECT_FALSE(ShuffleEffectShown());
    const float flash = TimeUntil([&] { return ShuffleEffectShown(); }, 0.2f);
    EXPECT_GE(flash, 0.0f);
    EXPECT_LE(flash, 0.1f + kTol);
    EXPECT_NEAR(flash + TimeUntil([&] { return Mgr().CardDeckCount() == c.deck; }), 0.6f, kTol);
    EXPECT_NEAR(TimeUntil([&] { return Mgr().GetStateType() == eCardState::InitDeck; }), 1.0f, kTol);
    EXPECT_FALSE(ShuffleEffectShown());
    // The deal: a card every 0.5 s; Hands after the last step and a frame, before the last flight lands.
    EXPECT_EQ(Mgr().CardDeckCount(), c.deck - 1);
    EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == c.deck - 3; }), 1.0f, kTol);
    EXPECT_NEAR(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.6f, kTol);
    EXPECT_GE(TimeUntil([&] { return Hands().GetHands().size() == 3; }), 0.0f);
    EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3001, 3002, 3003}));
    EXPECT_EQ(readyCalls, 1);
    EXPECT_TRUE(ButtonShown());
    Mgr().Destroy();
    Run(0.1f);
  }
}

// The battle start deals straight from the pile only when the deck is empty
// or smaller than the opening hand; a deck of just the opening hand shuffles.
TEST_F(HandTimingTest, TheBattleStartShufflesADeckAtLeastAsLargeAsTheOpeningHand) {
  struct Case {
    int deck;
    size_t opening;
    eCardState state;
  };
  for (const Case& c : {Case{0, 0, eCardState::InitDeck}, Case{4, 5, eCardState::InitDeck},
                        Case{5, 5, eCardState::Shuffle}, Case{1, 0, eCardState::Shuffle},
                        Case{8, 3, eCardState::Shuffle}}) {
    SCOPED_TRACE(std::to_string(c.deck) + " for " + std::to_string(c.opening));
    OpenHand();
    Start(c.deck, std::vector<uint32_t>(c.opening, 3001));
    EXPECT_EQ(Mgr().GetStateType(), c.state);
    Mgr().Destroy();
    Run(0.1f);
  }
}

TEST_F(HandTimingTest, ASmallDeckDealsWithoutTheShuffleAndTheButtonNeverShows) {
  OpenHand();
  Start(4, {3001, 3002, 3003, 3004, 3001});
  EXPECT_EQ(Mgr().GetStateType(), eCardState::InitDeck);
  EXPECT_TRUE(Mgr().IsCardDeckEmpty());
  // The pile is empty: every start card is made new, one every 0.5 s.
  ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.0f);
  EXPECT_EQ(Hands().GetHands().size(), 5u);
  EXPECT_FALSE(ButtonShown());
}

TEST_F(HandTimingTest, AChaseDrawsToTheRowTheMatchingAnswerTakesThePickAndTheRestGoBack) {
  OpenHand();
  FillPile(5);
  Mgr().Change(eCardState::Chase, Mgr().GetCardChase());
  NDCardChaseShow show;
  show.Cards = {3001, 3002, 3003};
  Mgr().RecvState(show);
  GUICardChase& row = *Mgr().GetCardChase();
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 4; }), 0.5f, kTol);
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 3; }), 0.5f, kTol);
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 2; }), 0.5f, kTol);
  EXPECT_EQ(row.m_ChaseCardList.size(), 2u);  // the third is still on its way
  EXPECT_NEAR(TimeUntil([&] { return row.m_ChaseCardList.size() == 3; }), 0.3f, kTol);
  GUICard* middle = row.m_ChaseCardList[1].Get();
  EXPECT_TRUE(middle->m_BoxCollider->enabled());
  middle->OnCardPress();
  middle->OnCardRelease();
  EXPECT_EQ(Sent(OperationCode::CARD_CHASE_SELECT), (std::vector<std::string>{"CARD_CHASE_SELECT {\"CardId\":3002}"}));
  EXPECT_FALSE(row.m_ChaseCardList[0]->m_BoxCollider->enabled());  // one pick per chase

  NDCardAddToHands answer;
  answer.Cards = {3002};
  Mgr().RecvCardAddHands(answer);
  EXPECT_NEAR(TimeUntil([&] { return Hands().GetHands().size() == 1; }), 0.3f, kTol);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3002}));
  // Turned 0.3 s and 0.6 s after the arrival, each back in the pile 0.3 + 0.3 s later.
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 3; }), 0.9f, kTol);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Chase);
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 4; }), 0.3f, kTol);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  EXPECT_TRUE(row.m_ChaseCardList.empty());
}

TEST_F(HandTimingTest, AMismatchedAnswerSendsTheWholeRowBackThePickedCardToo) {
  OpenHand();
  FillPile(2);
  struct Case {
    const char* what;
    bool pick;
    std::vector<uint32_t> answer;
  };
  const Case cases[] = {
      {"no pick, several ids: counted as 0", false, {3003, 3004}},
      {"the first picked, another given", true, {3002}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mgr().Change(eCardState::Chase, Mgr().GetCardChase());
    NDCardChaseShow show;
    show.Cards = {3001, 3002};
    Mgr().RecvState(show);
    GUICardChase& row = *Mgr().GetCardChase();
    ASSERT_GE(TimeUntil([&] { return row.m_ChaseCardList.size() == 2; }), 0.0f);
    if (c.pick) {
      row.m_ChaseCardList[0]->OnCardPress();
      row.m_ChaseCardList[0]->OnCardRelease();
      EXPECT_EQ(Sent(OperationCode::CARD_CHASE_SELECT).size(), 1u);
    }
    NDCardAddToHands answer;
    answer.Cards = c.answer;
    Mgr().RecvCardAddHands(answer);
    ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.0f);
    EXPECT_EQ(Mgr().CardDeckCount(), 2);
    EXPECT_TRUE(row.m_ChaseCardList.empty());
    EXPECT_TRUE(Hands().GetHands().empty());
  }
  // A later chase answered with the id picked before, without a pick: nothing flies.
  Mgr().Change(eCardState::Chase, Mgr().GetCardChase());
  NDCardChaseShow show;
  show.Cards = {3001, 3002};
  Mgr().RecvState(show);
  ASSERT_GE(TimeUntil([&] { return Mgr().GetCardChase()->m_ChaseCardList.size() == 2; }), 0.0f);
  NDCardAddToHands answer;
  answer.Cards = {3001};
  Mgr().RecvCardAddHands(answer);
  ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.0f);
  EXPECT_EQ(Mgr().CardDeckCount(), 2);
  EXPECT_TRUE(Hands().GetHands().empty());
  // An empty offer ends the chase at once.
  Mgr().Change(eCardState::Chase, Mgr().GetCardChase());
  Mgr().RecvState(NDCardChaseShow{});
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
}

TEST_F(HandTimingTest, TheAutomaticChasePicksOneSecondAfterTheLastCardUnlessThePlayerPickedFirst) {
  struct Case {
    bool tapFirst;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.tapFirst);
    OpenHand();
    requests.clear();
    GAutoSpellAiMgr::Get()->AutoStart();
    FillPile(3);
    Mgr().Change(eCardState::AutoChase, Mgr().GetCardChase());
    NDCardChaseShow show;
    show.Cards = {3001, 3002};
    Mgr().RecvState(show);
    GUICardChase& row = *Mgr().GetCardChase();
    ASSERT_GE(TimeUntil([&] { return row.m_ChaseCardList.size() == 2; }), 0.0f);
    if (c.tapFirst) {
      Run(0.5f);
      row.m_ChaseCardList[0]->OnCardPress();
      row.m_ChaseCardList[0]->OnCardRelease();
      ASSERT_EQ(Sent(OperationCode::CARD_CHASE_SELECT).size(), 1u);
      Run(1.0f);
    } else {
      EXPECT_NEAR(TimeUntil([&] { return !Sent(OperationCode::CARD_CHASE_SELECT).empty(); }), 1.0f, kTol);
      row.m_ChaseCardList[0]->OnCardPress();  // a later tap is ignored
      row.m_ChaseCardList[0]->OnCardRelease();
    }
    EXPECT_EQ(Sent(OperationCode::CARD_CHASE_SELECT).size(), 1u);
    Mgr().Destroy();
    Run(0.1f);
  }
}

TEST_F(HandTimingTest, ARecallBuildsThePileFliesItsTopCardAndDealsTheDrawnCards) {
  OpenHand();
  NDCardReCall recall;
  recall.CardCount = 15;
  recall.NextCardId = 3004;
  Mgr().RecvRecallCard(recall);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::RecallCard);
  EXPECT_EQ(Mgr().NextCardID, 3004u);
  NDCardAddToHands drawn;
  drawn.Cards = {3001, 3002};
  drawn.NextCard = 3003;
  Mgr().RecvCardAddHands(drawn);
  EXPECT_EQ(Mgr().CardDeckCount(), 15);
  EXPECT_EQ(Mgr().MaxCardCount, 15);
  EXPECT_EQ(Mgr().NextCardID, 3003u);
  EXPECT_TRUE(Mgr().GetCardRecall()->m_RecallEffect->activeSelf());
  // The top card flies after 0.5 s for 0.4 s; then the two leave 0.2 s apart and land 0.3 s later.
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 14; }), 0.9f, kTol);
  EXPECT_FALSE(Mgr().GetCardRecall()->m_RecallEffect->activeSelf());
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 13; }), 0.2f, kTol);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::RecallCard);
  EXPECT_NEAR(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.3f, kTol);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3001, 3002}));
}

TEST_F(HandTimingTest, ARecallThatCannotEndWaitsNotButReturnsToTheHand) {
  struct Case {
    int count;
    std::vector<uint32_t> drawn;
    bool draw;
  };
  // Nothing built; built but nothing drawn; a draw whose last id finds no pile card.
  for (const Case& c : {Case{0, {}, false}, Case{2, {}, false}, Case{1, {3001, 3002}, true}}) {
    SCOPED_TRACE(c.count);
    OpenHand();
    NDCardReCall recall;
    recall.CardCount = c.count;
    Mgr().RecvRecallCard(recall);
    if (c.draw) {
      NDCardAddToHands add;
      add.Cards = c.drawn;
      Mgr().RecvCardAddHands(add);
    }
    EXPECT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }, 3.0f), 0.0f);
    EXPECT_TRUE(ButtonShown() || Mgr().IsCardDeckEmpty());
    Mgr().Destroy();
    Run(0.1f);
  }
}

TEST_F(HandTimingTest, AFullHandDrawsEveryHalfSecondAndEndsWhenTheLastLands) {
  OpenHand();
  FillPile(4);
  Mgr().Change(eCardState::FullHand, Mgr().GetCardDeck());
  NDCardFullHand full;
  full.Cards = {3001, 3002, 3003};
  Mgr().RecvState(full);
  EXPECT_EQ(Mgr().CardDeckCount(), 3);  // the first leaves at once
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 1; }), 1.0f, kTol);
  EXPECT_NEAR(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.3f, kTol);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3001, 3002, 3003}));

  // A pile that runs out before the last id: back to rest with the button.
  Mgr().Change(eCardState::FullHand, Mgr().GetCardDeck());
  full.Cards = {3004, 3004};
  Mgr().RecvState(full);
  EXPECT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }, 2.0f), 0.0f);
  EXPECT_TRUE(ButtonShown());
}

TEST_F(HandTimingTest, AnExchangeThrowsTheHandOutAndInAtTheSamePaceEveryTime) {
  OpenHand();
  GUICardNode& out = *Mgr().GetCardFullHandsExchange()->m_HandsOutNode;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    FillPile(3);
    Deal({3001, 3002, 3003, 3004});
    Mgr().Change(eCardState::FullHandsExchange, Mgr().GetCardFullHandsExchange());
    NDCardFullHand full;
    full.Cards = {3001, 3002, 3003};
    full.IsExchange = true;
    Mgr().RecvState(full);
    EXPECT_TRUE(Hands().GetHands().empty());
    // The first card's throw lasts 1.0 + 4 x 0.15 s, then 0.2 s into the pile.
    EXPECT_NEAR(TimeUntil([&] { return Mgr().GetStateType() == eCardState::FullHand; }), 1.8f, kTol);
    EXPECT_FLOAT_EQ(out.m_CardNode[0].Duration, 1.0f);
    ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.0f);
    EXPECT_EQ(Hands().GetHands().size(), 3u);
    Mgr().DestroyHandsCard();
    Mgr().DestroyDeckCard();
    Run(0.1f);
  }
  // With an empty hand the exchange goes straight to its draw.
  FillPile(1);
  Mgr().Change(eCardState::FullHandsExchange, Mgr().GetCardFullHandsExchange());
  NDCardFullHand full;
  full.Cards = {3001};
  full.IsExchange = true;
  Mgr().RecvState(full);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::FullHand);
}

TEST_F(HandTimingTest, AHandShuffleReturnsTheHandAndDrawsTheNewOneEveryFifthOfASecond) {
  OpenHand();
  GUICardNode& out = *Mgr().GetCardHandsSuffle()->m_HandsOutNode;
  FillPile(2);
  Deal({3001, 3002, 3003, 3004, 3001});
  Mgr().Change(eCardState::HandsShuffle, Mgr().GetCardHandsSuffle());
  EXPECT_FALSE(Mgr().GetCardDeck()->m_ShuffleButton->m_BoxCollider->enabled());
  NDCardAddToHands add;
  add.Cards = {3002, 3003, 3004};
  Mgr().RecvCardAddHands(add);
  EXPECT_TRUE(Hands().GetHands().empty());
  // Out: 0.3 + 5 x 0.05 s for the first card, then the whole out path (0.3 s)
  // into the pile, where the first new card leaves at once (2 + 5 - 1 left).
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 6; }), 0.85f, kTol);
  EXPECT_FLOAT_EQ(out.m_CardNode[0].Duration, 0.3f);
  EXPECT_NEAR(TimeUntil([&] { return Mgr().CardDeckCount() == 4; }), 0.4f, kTol);
  EXPECT_NEAR(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.3f, kTol);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3002, 3003, 3004}));
  EXPECT_TRUE(ButtonShown());
}

}  // namespace
}  // namespace handtest
