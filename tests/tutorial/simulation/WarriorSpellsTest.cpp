// The Warrior's scripts beyond the combo steps, and the player's own fighting:
// the judgement box, the thrust with its knock-back and dash, the life steal
// shared among allies, the smash's knock-down, the barrier, the rush's gap,
// and the player's rush at a distant target and its click moves.

#include <gmock/gmock.h>

#include "tutorial/simulation/SimulationTest.h"
#include "tutorial/simulation/Spell.h"
#include "tutorial/simulation/SpellAura.h"
#include "tutorial/simulation/SpellFactory.h"

namespace {

using simtest::SimulationTest;
using Tutorial::Spells::Spell;
using Tutorial::Spells::SpellTarget;
using State = GVirtualObject::eState;

class WarriorSpellsTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    player = SpawnPlayer({0, 0, 0}, 1000);
  }
  std::shared_ptr<Spell> Cast(int32_t spellId, GVirtualObject* target) {
    return SimulationTest::Cast(player, spellId, target);
  }
  // The auras of one kind on a unit.
  static size_t AurasOf(GVirtualObject* unit, int32_t auraId) {
    size_t n = 0;
    for (const auto& aura : unit->Auras.GetAuras()) n += aura->GetAuraID() == auraId;
    return n;
  }
  GVirtualPlayer* player = nullptr;
};

TEST_F(WarriorSpellsTest, AComboStepStrikesItsTargetOncePerHitAndOnlyWhatStandsInFront) {
  GVirtualMonster* target = SpawnGoblin({0, 0, 2}, 1000);
  GVirtualMonster* beside = SpawnGoblin({1, 0, 3}, 1000);
  GVirtualMonster* behind = SpawnGoblin({0, 0, -2}, 1000);
  auto spell = Cast(9102, target);  // two hits of half the factors: 15 each
  spell->Update(200);
  EXPECT_EQ(target->Hp(), 985);
  spell->Update(200);
  EXPECT_EQ(target->Hp(), 970);
  EXPECT_EQ(beside->Hp(), 970);
  EXPECT_EQ(behind->Hp(), 1000);
}

TEST_F(WarriorSpellsTest, TheJudgementStrikesTheBoxAheadWithTheWholeRowDamageAndSilences) {
  GVirtualMonster* ahead = SpawnGoblin({0, 0, 2}, 1000);
  GVirtualMonster* aside = SpawnGoblin({3, 0, 2}, 1000);
  auto spell = Cast(9106, ahead);
  for (int i = 0; i < 5; ++i) spell->Update(100);
  EXPECT_EQ(ahead->Hp(), 900);
  EXPECT_EQ(aside->Hp(), 1000);
  EXPECT_EQ(AurasOf(ahead, 90010), 5u);  // one silence per hit
  EXPECT_TRUE(ahead->CanSpell());
}

TEST_F(WarriorSpellsTest, TheThrustKnocksBackDashesAndStrikesAgainAfterTheDash) {
  GVirtualMonster* goblin = SpawnGoblin({0, 0, 5}, 1000);
  const size_t before = messages.size();
  auto spell = Cast(9107, goblin);
  spell->Update(200);  // Hit1
  EXPECT_EQ(goblin->Hp(), 980);
  EXPECT_EQ(Bodies(OperationCode::UNIT_KNOCKBACK, before).size(), 1u);
  EXPECT_EQ(AurasOf(goblin, 90002), 1u);
  EXPECT_FALSE(goblin->CanMove());
  spell->Update(299);  // the rush signal at 300: the goblin stands within reach, the dash is 0
  EXPECT_EQ(spell->EndTime(), 0 + 200 + 300 + 1000);
  spell->Update(1);  // Hit2 at the sum of the two signal times
  EXPECT_EQ(goblin->Hp(), 960);
  EXPECT_EQ(AurasOf(goblin, 90006), 1u);
}

TEST_F(WarriorSpellsTest, TheLifeStealSharesWhatItDealtAmongTheCastersSide) {
  GVirtualMonster* goblin = SpawnGoblin({0, 0, 2}, 1000);
  GVirtualMonster* ally = SpawnGoblin({2, 0, 0}, 1000);
  ally->ObjectData()->Faction = player->Faction();
  ally->SetHp(900);
  player->SetHp(500);
  const size_t before = messages.size();
  auto spell = Cast(9110, goblin);
  spell->Update(100);
  EXPECT_EQ(goblin->Hp(), 970);
  spell->Update(100);
  EXPECT_EQ(goblin->Hp(), 900);
  EXPECT_EQ(player->Hp(), 550);  // half of 100 each
  EXPECT_EQ(ally->Hp(), 950);
  EXPECT_EQ(Bodies(OperationCode::SPELL_HEAL, before).size(), 2u);
}

TEST_F(WarriorSpellsTest, TheSmashKnocksDownForFourSecondsAndTheBarrierGuardsTheCaster) {
  GVirtualMonster* goblin = SpawnGoblin({0, 0, 2}, 1000);
  const size_t before = messages.size();
  auto smash = Cast(9111, goblin);
  smash->Update(200);
  EXPECT_EQ(goblin->Hp(), 960);
  ASSERT_EQ(Bodies(OperationCode::UNIT_KNOCKDOWN, before).size(), 1u);
  EXPECT_THAT(Bodies(OperationCode::UNIT_KNOCKDOWN, before)[0], ::testing::HasSubstr("\"MoveSpeed\":4"));
  ASSERT_EQ(AurasOf(goblin, 90001), 1u);
  EXPECT_FLOAT_EQ(goblin->Auras.GetAuras()[0]->DurationTime(), 4.0f);
  EXPECT_TRUE(goblin->CanMove());

  auto barrier = Cast(9112, goblin);
  barrier->Update(100);
  ASSERT_EQ(AurasOf(player, 18001), 1u);
  EXPECT_FLOAT_EQ(player->Auras.GetAuras()[0]->DurationTime(), 3.0f);
}

TEST_F(WarriorSpellsTest, TheRushDashesOnlyAcrossAGapOfAWholeUnit) {
  // The Warrior's reach 9 and radius 0.9 with the goblin's 0.5: a range of 10.4.
  struct Case {
    float distance;
    size_t rushes;
    int32_t endTime;
  };
  const Case cases[] = {{10.9f, 0, 500}, {13.9f, 1, 200}};
  for (const Case& c : cases) {
    GVirtualMonster* goblin = SpawnGoblin({0, 0, c.distance}, 1000);
    const size_t before = messages.size();
    auto spell = Cast(1, goblin);
    spell->Update(1);
    player->Update(0);  // the state the dash asked for begins
    ASSERT_EQ(Bodies(OperationCode::UNIT_RUSH, before).size(), c.rushes) << c.distance;
    EXPECT_EQ(spell->EndTime(), c.endTime) << c.distance;
    if (c.rushes) { EXPECT_THAT(Bodies(OperationCode::UNIT_RUSH, before)[0], ::testing::HasSubstr("\"MoveSpeed\":17.5")); }
    EXPECT_EQ(player->State(), c.rushes ? State::Rush : State::MoveToTarget) << c.distance;
    spell->Finished(true);
    goblin->SetHp(0);
    player->SetNextState(State::Idle, true);
  }
}

TEST_F(WarriorSpellsTest, ThePlayerRushesAtATargetJustOutOfReach) {
  std::vector<int32_t> casts;
  player->CallBackFunc += [&](const std::string& name, const ObjectArray& args) {
    if (name == "OnSpellCast") casts.push_back(std::any_cast<int32_t>(args[1]));
  };
  SpawnGoblin({0, 0, 11.5f}, 1000);
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  ASSERT_TRUE(FramesUntil([&] { return !casts.empty(); }, 30));
  EXPECT_EQ(casts[0], GVirtualObject::RushSpellID);
}

TEST_F(WarriorSpellsTest, AClickMoveWhileWalkingToATargetIsTakenAtOnce) {
  SpawnGoblin({0, 0, 20}, 1000);
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  ASSERT_TRUE(FramesUntil([&] { return player->State() == State::MoveToTarget; }, 10));
  player->SetTargetPos({5, 0, -5}, false);
  Frames(1);
  EXPECT_EQ(player->State(), State::MoveToPosition);
  EXPECT_NE(player->GetTarget(), nullptr);  // the player's selection never clears its target
}

}  // namespace
