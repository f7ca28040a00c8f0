// The tutorial's parts of the battle hand: its three card states (which play
// as their base states of the hand, the shuffle and the card use then moving
// the tutorial graph on), the step that pulls one scripted card from the pile,
// and the Kavra spawn step's list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/cards/hand/HandTest.h"
#include "ui/cards/hand/states/GCardStateShuffle.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "stage/phase/Implement_SpawnKavra.h"
#include "stage/quest/QuestFSM.h"
#include "ui/cards/hand/states/GTutorialCardStates.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "tutorial/TutorialBattleSteps.h"
#include "tutorial/TutorialCardSteps.h"
#include "tutorial/TutorialSteps.h"

namespace {

// A step that waits until something moves the graph on.
class Still : public Tutorial_StateBase {
 public:
  std::string tag;
  BOOST_DESCRIBE_CLASS(Still, (Tutorial_StateBase), (tag), (), ())
};

class TutorialHandTest : public handtest::HandTest {
 protected:
  void SetUp() override {
    HandTest::SetUp();
    m_fsm = engine::GameObject::Create("TutorialGraph")->AddComponent<Quest::QuestFSM>();
    m_fsm->_Tutorial = true;
    Frames()->SetTutorialFSM(m_fsm);
  }
  static Tutorial::GTutorialFrameMgr* Frames() { return Tutorial::GTutorialFrameMgr::Get(); }
  // A state of its own holding a step of kind T, linked to `next` (0: none).
  template <class T>
  T* AddStep(int32_t next = 0) {
    T* step = m_fsm->CreateState()->AddBehaviour<T>();
    step->m_NextSequence.stateID = next;
    return step;
  }
  // The graph at `first`, which leads to a waiting step "after".
  void EnterBefore(Tutorial_StateBase* first) {
    Still* after = AddStep<Still>();
    after->tag = "after";
    first->m_NextSequence.stateID = after->stateID();
    Step();
    ASSERT_TRUE(Frames()->SequenceTransition(first->stateID()));
  }
  std::string Current() const {
    Quest::State* s = m_fsm->currentState();
    auto* still = s ? dynamic_cast<Still*>(s->GetMainBehaviour()) : nullptr;
    return still ? still->tag : (s ? "#" + std::to_string(s->stateID()) : "");
  }
  void DeckOf(int size, std::vector<uint32_t> start) {
    NDGameCardList list;
    list.CardCount = size;
    list.Cards = std::move(start);
    Mgr().RecvGameCardList(list);
  }

  Quest::QuestFSM* m_fsm = nullptr;
};

TEST_F(TutorialHandTest, TheHandKeepsATutorialStateForEachOfTheThreeIdentifiers) {
  OpenHand();
  EXPECT_NE(dynamic_cast<GTutorialCardStateShuffle*>(Host().GetState(eCardState::TutorialShuffle)), nullptr);
  EXPECT_NE(dynamic_cast<GTutorialCardStateInitDeck*>(Host().GetState(eCardState::TutorialInitDeck)), nullptr);
  EXPECT_NE(dynamic_cast<GTutorialCardStateUsed*>(Host().GetState(eCardState::TutorialUsed)), nullptr);
  for (int32_t other : {0, 1, 2, 11, 12, 16}) EXPECT_EQ(NewTutorialCardState(other), nullptr) << other;
}

// The card use: the answer is handled as the hand's own (back at rest), and
// only the tutorial's state moves the graph on.
TEST_F(TutorialHandTest, ACardUseAnswerInTheTutorialsUsedStateMovesTheGraphOn) {
  OpenHand();
  for (const eCardState used : {eCardState::Used, eCardState::TutorialUsed}) {
    SCOPED_TRACE(static_cast<int>(used));
    const bool tutorial = used == eCardState::TutorialUsed;
    Still* waiting = AddStep<Still>();
    waiting->tag = "waiting";
    EnterBefore(waiting);
    GUICard* card = Deal({3001})[0];
    Mgr().Change(used, Mgr().GetCardUsed(), CardStateArg(card));
    ASSERT_EQ(Mgr().GetStateType(), used);
    Run(0.8f);
    EXPECT_EQ(Current(), "waiting");
    NDCardUse answer;
    answer.CardId = 3001;
    answer.IsSucc = true;
    Mgr().RecvState(answer);
    EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
    EXPECT_EQ(Mgr().CurrentMP, 7);  // the card's 3 MP, booked once
    EXPECT_EQ(Current(), tutorial ? "after" : "waiting");
    Mgr().CurrentMP = 10;
  }
}

// The tutorial's shuffle plays the battle start's shuffle to its deal and then
// moves the graph on, once; its deal state deals as the hand's own and moves
// nothing.
TEST_F(TutorialHandTest, TheTutorialsShuffleMovesTheGraphOnOnceTheDealBeginsAndItsDealMovesNothing) {
  OpenHand();
  Still* waiting = AddStep<Still>();
  waiting->tag = "waiting";
  EnterBefore(waiting);
  DeckOf(8, {3001, 3002, 3003});
  Mgr().Change(eCardState::TutorialShuffle, Mgr().GetSuffle());
  ASSERT_EQ(Mgr().GetStateType(), eCardState::TutorialShuffle);
  ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::InitDeck; }, 6.0f), 0.0f);
  EXPECT_EQ(Current(), "after");
  ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }, 4.0f), 0.0f);
  ASSERT_GE(TimeUntil([&] { return Hands().GetHands().size() == 3; }, 1.0f), 0.0f);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3001, 3002, 3003}));
  EXPECT_EQ(Current(), "after");  // moved once

  Mgr().Destroy();
  OpenHand();
  Still* again = AddStep<Still>();
  again->tag = "again";
  EnterBefore(again);
  Mgr().Change(eCardState::TutorialInitDeck, Mgr().GetCardDeck(), CardStateArg(std::vector<uint32_t>{3004, 3001}));
  ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }, 4.0f), 0.0f);
  ASSERT_GE(TimeUntil([&] { return Hands().GetHands().size() == 2; }, 1.0f), 0.0f);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3004, 3001}));
  EXPECT_EQ(Current(), "again");
}

// The pull-out step draws its one card from the pile into the hand, shows its
// next card, and leaves the moving on to the graph.
TEST_F(TutorialHandTest, ThePulloutStepDrawsItsCardFromThePileAndWaits) {
  OpenHand();
  FillPile(3);
  auto* pullout = AddStep<Tutorial_CardPullout>();
  pullout->m_CardID = 3002;
  pullout->m_NextCardID = 3003;
  EnterBefore(pullout);
  EXPECT_EQ(Mgr().CardDeckCount(), 2);  // the card leaves the pile at once
  ASSERT_GE(TimeUntil([&] { return Hands().GetHands().size() == 1; }, 2.0f), 0.0f);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3002}));
  EXPECT_EQ(Mgr().NextCardID, 3003u);
  Run(2.0f);
  EXPECT_EQ(Current(), "#" + std::to_string(pullout->stateID()));
}

// The Kavra spawn step: its creature on the Kavra list (not the boss list),
// then on after its duration; without a parameter object only the wait.
TEST_F(TutorialHandTest, TheKavraSpawnStepListsItsCreatureAndMovesOnAfterItsDuration) {
  for (const bool withParameter : {true, false}) {
    SCOPED_TRACE(withParameter);
    Frames()->Clear();
    auto* kavra = AddStep<Tutorial_SpawnKavra>();
    EXPECT_EQ(kavra->_ClassType, Quest::Quest_Class_Type::SpawnKavra);
    kavra->_Duration = 0.5f;
    if (withParameter) {
      kavra->m_Implement.Reset(engine::GameObject::Create("Implement_SpawnKavra")->AddComponent<Phase::Implement_SpawnKavra>());
      kavra->m_Implement->m_KavraID = 4004;
    }
    EnterBefore(kavra);
    EXPECT_EQ(Frames()->GetKavraIndex(), withParameter ? 4004 : 0);
    EXPECT_EQ(Frames()->GetBossIndex(), 0);
    Run(0.3f);
    EXPECT_NE(Current(), "after");
    Run(0.4f);
    EXPECT_EQ(Current(), "after");
  }
}

}  // namespace
