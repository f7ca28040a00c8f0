// The auto spell AI over the real battle hand: the card checks, its decisions
// with scripted random numbers on the game clock, the wait for mana, the timed
// pick with its fallback, and the guard that holds it outside a combat field.

#include <deque>
#include <optional>

#include "ui/cards/hand/HandTest.h"
#include "combat/auto/GAutoSpellAiMgr.h"
#include "combat/auto/states/GAutoSpellAiStateCardChoice.h"
#include "combat/auto/states/GAutoSpellAiStateTimeChoice.h"
#include "core/GUtil_Random.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "net/protocol/records/CardMessages.h"

namespace handtest {
namespace {

// Cards of the AI's conditions (id: condition, MP): 3101 heal 2, 3102 mana
// heal 1, 3103 full hand 0, 3104 revolution 0.
constexpr const char* kConditionCards = R"SQL(
  INSERT INTO "Card" ("ID", "CardDevName", "GroupId", "Job", "CardRare", "CardLevel", "UsageType", "CardFaction",
    "CardSchool", "ConsumeHP", "ConsumeMP", "SpellID", "CardCondition") VALUES
    (3101, 'Heal', 3101, 1, 1, 1, 3, 1, 4, 0, 2, 0, 1), (3102, 'ManaHeal', 3102, 1, 1, 1, 3, 1, 4, 0, 1, 0, 2),
    (3103, 'FullHand', 3103, 1, 1, 1, 3, 1, 4, 0, 0, 0, 3), (3104, 'Revolution', 3104, 1, 1, 1, 3, 1, 4, 0, 0, 0, 4);
)SQL";

class GAutoSpellAiMgrTest : public HandTest {
 protected:
  std::string ExtraSql() const override { return kConditionCards; }
  void SetUp() override {
    HandTest::SetUp();
    me.data.Hp = me.data.HpMax = 100;
    me.data.Mp = me.data.MpMax = 100;
    ai = GAutoSpellAiMgr::Get();
  }
  void TearDown() override {
    GUtil::GetRandomKnobs().scripted.clear();
    HandTest::TearDown();
  }
  // The next random integers (the float draws take thousandths).
  static void Script(std::initializer_list<int> values) {
    GUtil::GetRandomKnobs().scripted.insert(GUtil::GetRandomKnobs().scripted.end(), values);
  }
  static size_t ScriptLeft() { return GUtil::GetRandomKnobs().scripted.size(); }
  // Game time in frames of kDt, the AI's machine stepped after each frame as
  // its manager does inside a combat field with the cards enabled.
  void Tick(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
      Step(1, kDt);
      if (!Mgr().IsDisableCards()) ai->m_StateCtrl.Update();
    }
  }
  // Seconds until the AI is in `state` (stepping as Tick does); -1 past `limit`.
  float TimeUntilState(eAutoSpellAiState state, float limit = 12.0f) {
    for (float t = 0; t <= limit; t += kDt) {
      if (State() == state) return t;
      Tick(kDt);
    }
    return -1.0f;
  }
  eAutoSpellAiState State() const { return ai->m_StateCtrl.GetCurrentStateType(); }
  // The chosen card's object id (0: none).
  int32_t Chosen() const {
    auto* choice = ai->m_StateCtrl.GetCurrentState<GAutoSpellAiStateCardChoice>();
    return choice ? choice->m_TargetCard : 0;
  }
  // The AI names a card by its object's id (0: none).
  static int32_t Id(const GUICard* card) { return card ? card->GetInstanceID() : 0; }
  static int32_t Id(const std::optional<HandCard>& card) { return card ? card->objectId : 0; }
  // The hand's card as the AI reads it.
  HandCard Read(const GUICard* card) const {
    const std::optional<HandCard> read = ai->FindCard(Id(card));
    EXPECT_TRUE(read.has_value());
    return read.value_or(HandCard{});
  }
  // The hand's mana as the server's MP updates give it: the cards learn
  // whether they are affordable.
  void SetMana(int32_t mp) { Mgr().OnChangeMp(mp); }
  // The mana the AI reads, the cards' own affordability left as it was.
  void SetManaOnly(int32_t mp) { Mgr().CurrentMP = mp; }

  GAutoSpellAiMgr* ai = nullptr;
};

TEST_F(GAutoSpellAiMgrTest, TheCardCheckFollowsManaHitPointsHandSizeAndCondition) {
  OpenHand();
  std::vector<GUICard*> hand = Deal({3001, 3101, 3102, 3104});
  SetMana(10);
  struct Case {
    const char* what;
    int hp, mp, mana, cardIndex, require;
    CardConditionResult expected;
  };
  const Case cases[] = {
      {"plain card", 100, 100, 10, 0, 0, CardConditionResult::Success},
      {"cost 3 of 1 mana", 100, 100, 1, 0, 0, CardConditionResult::Fail_Mana},
      {"cost 3 of 1 mana, 3 tolerated", 100, 100, 1, 0, -3, CardConditionResult::Success},
      {"cost 3 of 0 mana, 3 tolerated", 100, 100, 0, 0, -3, CardConditionResult::Success},
      {"heal above 30 %", 31, 100, 10, 1, 0, CardConditionResult::Fail_HealPercent},
      {"heal at 30 %", 30, 100, 10, 1, 0, CardConditionResult::Fail_HealPercent},
      {"heal below 30 %", 29, 100, 10, 1, 0, CardConditionResult::Success},
      {"mana heal at 30 %", 100, 30, 10, 2, 0, CardConditionResult::Fail_ManaPercent},
      {"mana heal below 30 %", 100, 10, 10, 2, 0, CardConditionResult::Success},
      {"revolution", 100, 100, 10, 3, 0, CardConditionResult::Fail_Revolution},
      {"revolution short of mana", 100, 100, -1, 3, 0, CardConditionResult::Fail_Mana},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    me.data.Hp = c.hp;
    me.data.Mp = c.mp;
    SetManaOnly(c.mana);
    EXPECT_EQ(ai->CardConditionCheck(Read(hand[c.cardIndex]), c.require), c.expected);
  }
  // A card the hand itself finds unaffordable is invalid for the AI.
  SetMana(1);
  EXPECT_EQ(ai->CardConditionCheck(Read(hand[0]), -3), CardConditionResult::Fail_CardInvalid);
  // A full-hand card is refused from three cards in the hand on.
  SetMana(10);
  Hands().RemoveHands(hand[3]);
  Hands().RemoveHands(hand[2]);
  GUICard* full = MakeCard(3103);
  Hands().AddCard(full);
  EXPECT_EQ(Hands().GetHands().size(), 3u);
  EXPECT_EQ(ai->CardConditionCheck(Read(full), 0), CardConditionResult::Fail_FullHand);
  Hands().RemoveHands(hand[1]);
  EXPECT_EQ(ai->CardConditionCheck(Read(full), 0), CardConditionResult::Success);
  EXPECT_EQ(Id(ai->GetCard(Type_CardCondition::FullHand)), Id(full));
  EXPECT_FALSE(ai->GetCard(Type_CardCondition::Heal));
}

TEST_F(GAutoSpellAiMgrTest, TheRandomPickAnswersWhyItCannotPlay) {
  std::optional<HandCard> card;
  EXPECT_EQ(ai->GetCardSelect(0, card), CardConditionResult::Fail_CardDisable);  // no card window
  OpenHand();
  Mgr().ChangeHands();
  EXPECT_EQ(ai->GetCardSelect(0, card), CardConditionResult::Fail_CardEmpty);
  EXPECT_FALSE(card);
  std::vector<GUICard*> hand = Deal({3001, 3104});
  SetMana(10);
  Script({1, 0});
  EXPECT_EQ(ai->GetCardSelect(0, card), CardConditionResult::Fail_Revolution);
  EXPECT_EQ(Id(card), Id(hand[1]));
  EXPECT_EQ(ai->GetCardSelect(0, card), CardConditionResult::Success);
  EXPECT_EQ(Id(card), Id(hand[0]));
  EXPECT_TRUE(ai->IsSafeCard(Id(hand[0])));
  Hands().RemoveHands(hand[0]);
  EXPECT_FALSE(ai->IsSafeCard(Id(hand[0])));
}

TEST_F(GAutoSpellAiMgrTest, EachSecondADecisionHealFirstAtThirtyPercentElseByChance) {
  OpenHand();
  std::vector<GUICard*> hand = Deal({3001, 3101, 3104});
  SetMana(10);
  ai->AutoStart();
  EXPECT_TRUE(ai->IsStart());
  EXPECT_EQ(State(), eAutoSpellAiState::Start);

  // Hit points at exactly 30 %: the heal card, and nothing drawn.
  me.data.Hp = 30;
  Script({999});
  EXPECT_NEAR(TimeUntilState(eAutoSpellAiState::CardChoice), 1.0f, 0.06f);
  EXPECT_EQ(Chosen(), Id(hand[1]));
  EXPECT_EQ(ScriptLeft(), 1u);
  GUtil::GetRandomKnobs().scripted.clear();

  // A chance of 0.3 or more: a timed pick after the drawn wait.
  me.data.Hp = 100;
  ai->AutoStart();
  Script({300, 4250});
  EXPECT_NEAR(TimeUntilState(eAutoSpellAiState::TimeChoice), 1.0f, 0.06f);
  EXPECT_FLOAT_EQ(ai->m_StateCtrl.GetCurrentState<GAutoSpellAiStateTimeChoice>()->m_WaitTimer.GetCheckTime(), 4.25f);

  // Below 0.3: a random card; a refused one keeps deciding every second.
  ai->AutoStart();
  Script({299, 2, 100, 0});
  Tick(1.05f);
  EXPECT_EQ(State(), eAutoSpellAiState::Start);  // the revolution card was drawn
  EXPECT_EQ(ScriptLeft(), 2u);
  EXPECT_NEAR(TimeUntilState(eAutoSpellAiState::CardChoice), 1.0f, 0.06f);
  EXPECT_EQ(Chosen(), Id(hand[0]));
}

TEST_F(GAutoSpellAiMgrTest, AChosenCardShortOfManaIsWaitedForUpToThreeMana) {
  struct Case {
    int32_t mana;
    bool played;
  };
  for (const Case c : {Case{1, true}, Case{-1, false}}) {  // cost 3: short by 2, by 4
    SCOPED_TRACE(c.mana);
    OpenHand();
    std::vector<GUICard*> hand = Deal({3001});
    SetManaOnly(c.mana);
    ai->AutoStart();
    Script({0, 0});
    Tick(1.05f);  // the first decision, 1 s after the start
    ASSERT_EQ(State(), eAutoSpellAiState::CardChoice);  // chosen, also when short by 4
    Tick(1.9f);
    EXPECT_EQ(State(), eAutoSpellAiState::CardChoice);
    Tick(0.2f);  // the first check, 2 s after the choice
    if (!c.played) {
      EXPECT_EQ(State(), eAutoSpellAiState::Start);
      Mgr().Destroy();
      Run(0.1f);
      continue;
    }
    EXPECT_EQ(State(), eAutoSpellAiState::CardChoice);
    SetMana(3);
    EXPECT_NEAR(TimeUntilState(eAutoSpellAiState::CardUse), 0.9f, 0.11f);
    EXPECT_EQ(Mgr().GetStateType(), eCardState::Used);
    Mgr().Destroy();
    Run(0.1f);
  }
}

TEST_F(GAutoSpellAiMgrTest, ACardThatLeftTheHandIsDroppedAtTheNextCheck) {
  OpenHand();
  std::vector<GUICard*> hand = Deal({3001, 3003});
  SetManaOnly(0);
  ai->AutoStart();
  Script({0, 0});
  Tick(1.05f);  // the first decision, 1 s after the start
  ASSERT_EQ(Chosen(), Id(hand[0]));
  Hands().RemoveHands(hand[0]);
  SetMana(10);
  Tick(2.05f);
  EXPECT_EQ(State(), eAutoSpellAiState::Start);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
}

TEST_F(GAutoSpellAiMgrTest, ATimedPickTriesFiveTimesASecondApartThenFallsBackToOneCard) {
  OpenHand();
  // Three cards: the full-hand card is refused, the fire card lacks mana and
  // the revolution card is never played by the check.
  std::vector<GUICard*> hand = Deal({3001, 3103, 3104});
  SetMana(0);
  ai->AutoStart();
  Script({500, 3000, 0, 1, 2, 0, 1});
  Tick(1.05f);  // the first decision, 1 s after the start
  ASSERT_EQ(State(), eAutoSpellAiState::TimeChoice);
  // 3 s of wait, then four more tries a second apart: the fallback at 7 s.
  EXPECT_NEAR(TimeUntilState(eAutoSpellAiState::CardUse), 7.0f, 0.11f);
  EXPECT_EQ(ScriptLeft(), 0u);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Used);
  Run(0.8f);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3001, 3104}));  // exactly the full-hand card
  NDCardUse answer;
  answer.CardId = 3103;
  answer.IsSucc = true;
  Mgr().RecvState(answer);
  Tick(0.05f);
  EXPECT_EQ(State(), eAutoSpellAiState::End);
  Tick(0.05f);
  EXPECT_EQ(State(), eAutoSpellAiState::Start);
}

TEST_F(GAutoSpellAiMgrTest, AnEmptyHandFallsBackToNothingAndWaitsForACard) {
  OpenHand();
  Mgr().ChangeHands();
  ai->AutoStart();
  Script({500, 3000});
  Tick(1.05f);  // the first decision, 1 s after the start
  ASSERT_EQ(State(), eAutoSpellAiState::TimeChoice);
  EXPECT_NEAR(TimeUntilState(eAutoSpellAiState::None), 7.0f, 0.11f);
  Tick(3.0f);
  EXPECT_EQ(State(), eAutoSpellAiState::None);
  Deal({3003});
  Tick(0.05f);
  EXPECT_EQ(State(), eAutoSpellAiState::Start);
}

TEST_F(GAutoSpellAiMgrTest, TheManagerHoldsTheMachineOutsideACombatFieldAndTheButtonToggles) {
  OpenHand();
  Deal({3001});
  SetMana(10);
  ai->ToggleButton();
  EXPECT_TRUE(ai->IsStart());
  EXPECT_TRUE(GAutoSpellAiMgr::IsRunning());
  Script({0, 0});
  Run(3.0f);  // the manager's own steps: not a combat field
  EXPECT_EQ(State(), eAutoSpellAiState::Start);
  EXPECT_EQ(ScriptLeft(), 2u);
  // In a combat field the manager steps it: the decision due during the
  // freeze happens at the first step after it.
  ASSERT_TRUE(testsupport::EnterInstantCombatField(eModeType::BattleField));
  Step(1, kDt);
  EXPECT_EQ(State(), eAutoSpellAiState::CardChoice);
  EXPECT_EQ(ScriptLeft(), 0u);
  // Paused, it holds again: the chosen card's check is not made.
  ai->SetPause(true);
  Run(3.0f);
  EXPECT_EQ(State(), eAutoSpellAiState::CardChoice);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  ai->ToggleButton();
  EXPECT_FALSE(ai->IsStart());
  EXPECT_EQ(State(), eAutoSpellAiState::End);
}

}  // namespace
}  // namespace handtest
