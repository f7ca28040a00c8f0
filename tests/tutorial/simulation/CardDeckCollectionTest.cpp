// The simulated player's card deck: drawing with empty slots, the draw timer,
// the checks of a card use, the faction combo, shuffles, recalls, blocks and
// cost modifiers, and the hand operations the tutorial itself does not use.

#include <gmock/gmock.h>

#include "masterdata/tables/DBC_Card.h"
#include "tutorial/simulation/CardDeckCollection.h"
#include "tutorial/simulation/SimulationTest.h"

namespace {

using ::testing::ElementsAre;
using simtest::SimulationTest;
using Tutorial::CardDeckCollection;

// Cards of the fixture: (MP, faction, school, usage)
constexpr uint32_t kShieldBlow = 8001;  // 2 MP, faction 0, school 1, usage 1
constexpr uint32_t kWheel = 8002;       // 3 MP, faction 0, a targeted card
constexpr uint32_t kBlood = 8003;       // 4 MP, faction 2
constexpr uint32_t kJudgment = 8004;    // 5 MP, faction 2
constexpr uint32_t kCheap = 8005;       // 1 MP, faction 3
constexpr uint32_t kNoSpell = 8006;     // a card whose spell has no row

class CardDeckCollectionTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    player = SpawnPlayer({0, 0, 0}, 1000, 10, 6);
    deck = player->Cards();
  }
  std::vector<uint32_t> Pile() const { return {deck->Pile().begin(), deck->Pile().end()}; }
  GVirtualPlayer* player = nullptr;
  CardDeckCollection* deck = nullptr;
};

TEST_F(CardDeckCollectionTest, EmptySlotsOfTheListAreDroppedWhenADrawReachesThem) {
  EXPECT_THAT(deck->Init({kShieldBlow, 0, kWheel, 0, 0, kBlood, kJudgment, kCheap}, 2), ElementsAre(kShieldBlow, kWheel));
  EXPECT_EQ(deck->CardDeckCount(), 5);  // the zeros still count until drawn
  EXPECT_EQ(deck->ShuffleCount(), 2);   // the level-6 row
  const size_t before = handled.size();
  EXPECT_EQ(deck->CardLooting(5, true), 3);
  EXPECT_THAT(deck->HandCards(), ElementsAre(kShieldBlow, kWheel, kBlood, kJudgment, kCheap));
  EXPECT_EQ(deck->CardDeckCount(), 0);
  EXPECT_EQ(CountDelivered(OperationCode::CARD_ADD_TO_HANDS, before), 1u);
  EXPECT_EQ(deck->CardLooting(1, false), 0);  // an empty pile draws nothing
  // A recall refills the pile from the whole list and tells its full length.
  EXPECT_EQ(deck->TryCardRecall(), ErrorCode::Success);
  EXPECT_EQ(deck->CardDeckCount(), 8);
  EXPECT_EQ(CountDelivered(OperationCode::CARD_RECALL, before), 1u);
  EXPECT_EQ(deck->TryCardRecall(), ErrorCode::Success);
  EXPECT_EQ(deck->TryCardRecall(), ErrorCode::CardRecall_NotEnoughCount);
}

TEST_F(CardDeckCollectionTest, TheTimerDrawsTwoSecondsAfterStartThenEveryTwoSeconds) {
  deck->Init({kShieldBlow, kWheel, kBlood, kJudgment, kCheap, kShieldBlow, kWheel}, 0);
  deck->Start();
  struct Case {
    int32_t tick;
    size_t hand;
  };
  const Case cases[] = {{1999, 0}, {1, 1}, {1999, 1}, {1, 2}, {2500, 3}};
  for (const Case& c : cases) {
    deck->Update(c.tick);
    EXPECT_EQ(deck->HandCards().size(), c.hand) << "after a tick of " << c.tick;
  }
  // A fresh start: 2500 ms draw once, not twice.
  deck->StartTimer();
  deck->Update(2500);
  EXPECT_EQ(deck->HandCards().size(), 4u);
  deck->Update(4000);
  deck->Update(4000);
  EXPECT_EQ(deck->HandCards().size(), 5u);  // a full hand draws nothing
  EXPECT_TRUE(deck->IsRunning());
}

TEST_F(CardDeckCollectionTest, ACardUseIsCheckedInOrderAndChangesNothingWhenRefused) {
  deck->Init({kShieldBlow, kJudgment, kNoSpell, kCheap, kBlood}, 5);
  player->SetMp(5);
  struct Case {
    const char* what;
    uint32_t card;
    int32_t lockout;
    ErrorCode code;
    int32_t mpAfter;
  };
  const Case cases[] = {
      {"the lockout runs", kShieldBlow, 100, ErrorCode::CannotUseCard, 5},
      {"not in the hand", kWheel, 0, ErrorCode::NotExitsCardInHands, 5},
      {"a card whose spell has no row", kNoSpell, 0, ErrorCode::CannotUseCard, 5},
      {"MP exactly the cost", kJudgment, 0, ErrorCode::Success, 0},
      {"not enough MP", kBlood, 0, ErrorCode::NotEnoughMp, 0},
  };
  for (const Case& c : cases) {
    deck->SetUseCardTimer(c.lockout);
    EXPECT_EQ(deck->UseCard(c.card), c.code) << c.what;
    EXPECT_EQ(player->Mp(), c.mpAfter) << c.what;
    deck->Update(c.lockout);
  }
  EXPECT_THAT(deck->HandCards(), ElementsAre(kShieldBlow, kNoSpell, kCheap, kBlood));
  EXPECT_EQ(deck->CurrCardId(), kJudgment);
  EXPECT_EQ(deck->PrevCardId(), 0u);
}

TEST_F(CardDeckCollectionTest, TheComboCountsCardsOfOneFactionUpToTen) {
  std::vector<uint32_t> list(12, kCheap);
  list[0] = kShieldBlow;
  deck->Init(list, 5);
  player->SetMp(10);
  EXPECT_EQ(deck->UseCard(kShieldBlow), ErrorCode::Success);
  EXPECT_EQ(deck->FactionCombo, 1);  // faction 0 is the faction before any card
  for (int i = 0; i < 11; ++i) {
    deck->CardLooting(1, true);
    player->SetMp(10);
    ASSERT_EQ(deck->UseCard(kCheap), ErrorCode::Success) << i;
    EXPECT_EQ(deck->FactionCombo, i == 0 ? 0 : std::min(i, 10)) << i;
  }
  EXPECT_EQ(deck->CardFaction, static_cast<Type_School>(3));
  EXPECT_EQ(deck->PrevCardMp(), 1);
}

TEST_F(CardDeckCollectionTest, AShuffleNeedsAFullHandAndPutsTheOldHandBehindThePile) {
  deck->Init({kShieldBlow, kWheel, kBlood, kJudgment, kCheap, kShieldBlow, kWheel}, 4);
  EXPECT_EQ(deck->TryShuffle(), ErrorCode::Success);  // four cards: nothing happens
  EXPECT_EQ(deck->ShuffleCount(), 2);
  deck->CardLooting(1, true);
  const size_t before = handled.size();
  EXPECT_EQ(deck->TryShuffle(), ErrorCode::Success);
  EXPECT_EQ(deck->ShuffleCount(), 1);
  // The two left in the pile, then three of the old hand.
  EXPECT_THAT(deck->HandCards(), ElementsAre(kShieldBlow, kWheel, kShieldBlow, kWheel, kBlood));
  EXPECT_THAT(Pile(), ElementsAre(kJudgment, kCheap));
  EXPECT_THAT(Delivered(before), ElementsAre(OperationCode::CARD_SHUFFLE, OperationCode::CARD_ADD_TO_HANDS));
  EXPECT_EQ(deck->TryShuffle(), ErrorCode::Success);
  EXPECT_EQ(deck->TryShuffle(), ErrorCode::CardShuffle_NotEnoughCount);
}

TEST_F(CardDeckCollectionTest, BlocksCompareTheTableCostAndNeedAsManyRemovalsAsAdds) {
  deck->Init({kBlood, kCheap, kJudgment}, 3);
  player->SetMp(10);
  struct Case {
    CardBlockType type;
    int32_t value;
    uint32_t blocked, free;
  };
  const Case cases[] = {
      {CardBlockType::OverMp, 4, kBlood, kCheap},
      {CardBlockType::UnderMp, 4, kBlood, kJudgment},
      {CardBlockType::Faction, 3, kCheap, kBlood},
      {CardBlockType::School, 6, kJudgment, kBlood},
      {CardBlockType::Usage, 3, kJudgment, kCheap},
  };
  for (const Case& c : cases) {
    deck->AddBlockModifier(c.type, c.value);
    EXPECT_TRUE(deck->IsBlock(*DBC_Card::GetById(c.blocked))) << static_cast<int>(c.type);
    EXPECT_FALSE(deck->IsBlock(*DBC_Card::GetById(c.free))) << static_cast<int>(c.type);
    deck->RemoveBlockModifier(c.type, c.value);
  }
  deck->AddBlockModifier(CardBlockType::Faction, 3);
  deck->AddBlockModifier(CardBlockType::Faction, 3);
  EXPECT_EQ(deck->UseCard(kCheap), ErrorCode::CannotUseCard);
  deck->RemoveBlockModifier(CardBlockType::Faction, 3);
  EXPECT_EQ(deck->BlockModifiers().size(), 1u);
  deck->RemoveBlockModifier(CardBlockType::Faction, 3);
  EXPECT_TRUE(deck->BlockModifiers().empty());
  deck->RemoveBlockModifier(CardBlockType::Faction, 3);  // not in the list: nothing
  EXPECT_EQ(deck->UseCard(kCheap), ErrorCode::Success);
}

TEST_F(CardDeckCollectionTest, CostModifiersStackAndOneTimeOnesAreUsedUp) {
  deck->Init({kBlood}, 1);
  const DBC_Card& blood = *DBC_Card::GetById(kBlood);  // 4 MP, faction 2, school 2
  deck->AddMpModifier(MpModifierType::OneTime, 0, -1, 1);
  deck->AddMpModifier(MpModifierType::OneTime, 1, -1, 2);
  deck->AddMpModifier(MpModifierType::Faction, 2, 1, 0);
  deck->AddMpModifier(MpModifierType::Faction, 2, 1, 0);  // stacks onto the same modifier
  deck->AddMpModifier(MpModifierType::School, 9, -3, 0);  // another school: no effect
  EXPECT_EQ(deck->MpModifiers().size(), 4u);
  EXPECT_EQ(deck->CalcMp(blood), 4);  // 4 - 1 - 1 + 2
  EXPECT_EQ(deck->MpModifiers().size(), 3u);  // the first one-time modifier is used up
  EXPECT_EQ(deck->CalcMp(blood), 5);
  EXPECT_EQ(deck->MpModifiers().size(), 2u);
  deck->RemoveMpModifier(MpModifierType::Faction, 2, 2);
  deck->AddMpModifier(MpModifierType::All, 0, -10, 0);
  EXPECT_EQ(deck->CalcMp(blood), 0);  // below 1
  EXPECT_EQ(deck->MpModifiers().size(), 3u);  // a modifier at 0 stays
}

TEST_F(CardDeckCollectionTest, ChaseFullHandQuickReturnAndAddByCondition) {
  deck->Init({kShieldBlow, kWheel, kBlood, kJudgment, kCheap, kShieldBlow}, 1);
  deck->Start();
  deck->CardChase();
  EXPECT_FALSE(deck->IsRunning());
  ASSERT_TRUE(deck->ChooseCards().has_value());
  EXPECT_THAT(*deck->ChooseCards(), ElementsAre(kWheel, kBlood, kJudgment));
  deck->CardChaseOne(kBlood);
  EXPECT_TRUE(deck->IsRunning());
  EXPECT_THAT(deck->HandCards(), ElementsAre(kShieldBlow, kBlood));
  EXPECT_THAT(Pile(), ElementsAre(kCheap, kShieldBlow, kWheel, kJudgment));
  deck->CardFullHand();
  EXPECT_EQ(deck->HandCards().size(), 5u);
  EXPECT_THAT(Pile(), ElementsAre(kJudgment));
  deck->CardQuickReturn();  // nothing used twice yet
  EXPECT_EQ(deck->HandCards().size(), 5u);
  const uint32_t taken = deck->CardAddByCondition([](const DBC_Card& row) { return row.ConsumeMP == 5; });
  EXPECT_EQ(taken, kJudgment);
  EXPECT_TRUE(Pile().empty());
  EXPECT_EQ(deck->CardAddByCondition([](const DBC_Card&) { return true; }), 0u);
  deck->CardFullHandExchange();
  EXPECT_EQ(deck->HandCards().size(), 5u);
  EXPECT_EQ(deck->CardDeckCount(), 1);
}

}  // namespace
