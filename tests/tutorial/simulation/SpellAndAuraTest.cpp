// Simulated spells and auras: the spell clock with casting times and missing
// signals, channels, delayed finishes, the factory's refusals, the monster and
// Warrior scripts' splits and timings, the minions, and the auras' counted
// flags, permissions and effects.

#include <gmock/gmock.h>

#include <stdexcept>

#include "tutorial/simulation/AuraEffectHandler.h"
#include "tutorial/simulation/Minion.h"
#include "tutorial/simulation/SimulationTest.h"
#include "tutorial/simulation/Spell.h"
#include "tutorial/simulation/SpellAura.h"
#include "tutorial/simulation/SpellFactory.h"

namespace {

using simtest::SimulationTest;
using Tutorial::Spells::Spell;
using Tutorial::Spells::SpellTarget;
using State = GVirtualObject::eState;

// Checks spells, minions and auras on a player and a goblin that start two units apart with 1000
// HP each. Time moves in two ways: Run advances one spell by hand to an exact millisecond, while
// Frames steps the whole world, and each test that uses Frames sets the play state to Idle first.
// Results are read from HP, unit flags, the aggro list and the sent messages; a test that counts
// messages notes how many there were beforehand and looks only at later ones. Most expectations
// are running totals, so the order of casts and updates within a test matters.
class SpellAndAuraTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    player = SpawnPlayer({0, 0, 0}, 1000);
    goblin = SpawnGoblin({0, 0, 2}, 1000);
  }
  // Runs the spell's clock by `ms` in one update.
  static void Run(const std::shared_ptr<Spell>& spell, int32_t ms) { spell->Update(ms); }

  // Plain pointers that this fixture never deletes; each test gets fresh units from SetUp.
  GVirtualPlayer* player = nullptr;
  GVirtualMonster* goblin = nullptr;
};

TEST_F(SpellAndAuraTest, ACastingTimeIsAnnouncedAndDelaysTheFireAndItsHits) {
  const size_t before = messages.size();
  auto instant = Cast(goblin, 9201, player);  // Hit1 at 300 ms, no casting time
  EXPECT_TRUE(Bodies(OperationCode::SPELL_CAST, before).empty());
  // Stopping one millisecond short and then adding the last one pins the hit to exactly 300 ms.
  Run(instant, 299);
  EXPECT_EQ(player->Hp(), 1000);
  Run(instant, 1);
  EXPECT_EQ(player->Hp(), 990);

  auto cast = Cast(goblin, 9206, player);  // casting time 800, Hit1 at 300 ms
  ASSERT_EQ(Bodies(OperationCode::SPELL_CAST, before).size(), 1u);
  EXPECT_THAT(Bodies(OperationCode::SPELL_CAST, before)[0], ::testing::HasSubstr("\"CastTime\":800"));
  EXPECT_TRUE(instant->IsFinished() || instant->IsDelayed());  // a new cast finishes the last one
  // The hit is due at 800 + 300 = 1100 ms, so 1099 must still leave the HP of the first spell's
  // hit, 990.
  Run(cast, 1099);
  EXPECT_EQ(player->Hp(), 990);
  Run(cast, 1);
  EXPECT_EQ(player->Hp(), 980);
  EXPECT_EQ(cast->EndTime(), 800 + 500);  // ShotEnd 500 after the casting time
}

// With no signals to wait for, the 10 damage falls at 1 ms. After 1 + 498 = 499 ms the spell still
// runs; the next millisecond reaches its end time of 500, and the goblin's current spell is
// cleared as well.
TEST_F(SpellAndAuraTest, MissingSignalsHitAfterOneMillisecondAndFinishAfterHalfASecond) {
  auto spell = Cast(goblin, 9208, player);
  EXPECT_EQ(spell->EndTime(), 500);
  Run(spell, 1);
  EXPECT_EQ(player->Hp(), 990);
  Run(spell, 498);
  EXPECT_FALSE(spell->IsFinished());
  Run(spell, 1);
  EXPECT_TRUE(spell->IsFinished());
  EXPECT_EQ(goblin->CurrSpell, nullptr);
}

TEST_F(SpellAndAuraTest, AScriptFaultEndsItsSpellAndTheStepGoesOn) {
  auto spell = Cast(goblin, 9202, player);  // four hits, the first at 100 ms
  // The faulty action is due at 50 ms, between the start and the first hit at 100 ms. That one
  // quarter of 10 still lands, but the other three never do: the HP stays at 990 instead of
  // falling to 960.
  spell->AddAction(50, [] { throw std::runtime_error("a broken script"); });
  EXPECT_NO_THROW(spell->Update(100));
  EXPECT_TRUE(spell->IsFinished());
  EXPECT_TRUE(Logged("Exception raised when spell updating: a broken script"));
  spell->Update(400);
  EXPECT_EQ(player->Hp(), 990);  // the first quarter only
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  Frames(3);
  EXPECT_NE(goblin->CurrSpell, spell);  // the fight went on without it
}

TEST_F(SpellAndAuraTest, TheFactoryRefusesUnknownScriptsAndSpellsWithoutTheirRow) {
  // The count is exact, so registering another script means raising this number here and in the
  // last check.
  EXPECT_EQ(SpellFactory::Get()->Count(), 22u);
  // Each of the two calls breaks a different condition: first a script name nobody registered,
  // then a spell id without a row. Both give null instead of throwing.
  EXPECT_EQ(SpellFactory::Get()->CreateSpell(goblin, 9207, "Mob_NoSuchScript"), nullptr);
  EXPECT_EQ(SpellFactory::Get()->CreateSpell(goblin, 424242, "Mob_Hit1"), nullptr);
  SpellFactory::Get()->Init();  // a second registration changes nothing
  EXPECT_EQ(SpellFactory::Get()->Count(), 22u);
}

TEST_F(SpellAndAuraTest, AChannelRunsUntilItIsLetGo) {
  const size_t before = messages.size();
  auto spell = Cast(player, 9209, goblin);
  EXPECT_THAT(Bodies(OperationCode::SPELL_CHANNEL_START, before), ::testing::ElementsAre(::testing::HasSubstr("\"Duration\":5")));
  // Letting the announced time pass does not end the channel; FinishChargeChannel does, and it
  // sends the single update with a duration of 0.
  Run(spell, 5000);
  EXPECT_FALSE(spell->IsFinished());
  spell->FinishChargeChannel();
  EXPECT_TRUE(spell->IsFinished());
  EXPECT_THAT(Bodies(OperationCode::SPELL_CHANNEL_UPDATE, before), ::testing::ElementsAre(::testing::HasSubstr("\"Duration\":0")));
}

TEST_F(SpellAndAuraTest, AFinishWithHitsPendingKeepsTheSpellRunningFromTheDelayedList) {
  auto spell = Cast(goblin, 9202, player);  // four hits, 100 to 400 ms
  Run(spell, 100);
  // An unforced finish with three hits outstanding only moves the spell to the goblin's delayed
  // list. UpdateDelayedSpell(300) then takes its clock from 100 to 400 ms, which brings the
  // remaining hits.
  spell->Finished(false);
  EXPECT_FALSE(spell->IsFinished());
  ASSERT_EQ(goblin->m_DelayedSpell.size(), 1u);
  goblin->UpdateDelayedSpell(300);
  // Four equal quarters of 40.
  EXPECT_EQ(player->Hp(), 960);
  auto forced = Cast(goblin, 9202, player);
  Run(forced, 100);
  // A forced finish drops what is pending. The HP starts from 960 here, loses one quarter of 10
  // and stays at 950 however long the clock runs on.
  forced->Finished(true);
  EXPECT_TRUE(forced->IsFinished());
  Run(forced, 1000);
  EXPECT_EQ(player->Hp(), 950);  // one hit, then nothing
}

TEST_F(SpellAndAuraTest, AMissileLandsItsFlightAfterTheStartOfTheFire) {
  GVirtualMonster* archer = SpawnGoblin({0, 0, 10});
  // The flight takes 500 ms and is counted from the start of the fire, not from the signal at 200.
  // So 200 + 299 = 499 ms shows no damage and 500 ms does; counting from the signal would give
  // 700.
  auto spell = Cast(archer, 9203, player);  // Hit1 at 200, a flight of 10 / 20 s
  Run(spell, 200);
  EXPECT_EQ(player->Hp(), 1000);
  Run(spell, 299);
  EXPECT_EQ(player->Hp(), 1000);
  Run(spell, 1);
  EXPECT_EQ(player->Hp(), 988);
}

TEST_F(SpellAndAuraTest, ASummonedMinionStrikesOnceASecondInItsOwnersNameUntilItsTimeIsOver) {
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  auto spell = Cast(goblin, 9204, player);
  Run(spell, 100);
  std::vector<Minion*> minions;
  // Must stop the test on failure, since the next line reads the first element.
  ASSERT_TRUE(world->FindObjects(minions));
  Minion* minion = minions[0];
  EXPECT_EQ(minion->Master(), goblin);
  EXPECT_EQ(minion->Faction(), goblin->Faction());
  EXPECT_TRUE(minion->IsDead());  // a minion has no HP of its own
  const float aggroBefore = player->GetAggroCtrl()->AggroList()[0].AggroValue;
  const int32_t hp = player->Hp();
  // Three updates of a full second give three strikes of 5, hence the 15 in both HP and aggro.
  for (int i = 0; i < 3; ++i) minion->Update(1000);
  EXPECT_EQ(player->Hp(), hp - 15);
  EXPECT_EQ(player->GetAggroCtrl()->AggroList()[0].AggroValue, aggroBefore + 15);  // the goblin's aggro
  // The minion's time is used up by now, so the world's own steps remove it from the world and
  // from its owner's list.
  Frames(2);
  EXPECT_FALSE(world->FindObjects(minions));
  EXPECT_TRUE(goblin->m_listMinion.empty());
}

// The Warrior's shark blade left to the world's steps: one strike a second,
// gone after its four seconds.
TEST_F(SpellAndAuraTest, ASharkBladeSteppedByTheWorldStrikesOnceASecondForFourSeconds) {
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  player->m_listSpellData.clear();  // the Warrior attacks with nothing else
  std::vector<int> strikes;  // in frames of 100 ms after the blade came
  // Shared by the listener and the loop below, so that a strike is stamped with the frame being
  // stepped.
  int frame = 0;
  goblin->CallBackFunc += [&](const std::string& name, const ObjectArray&) {
    if (name == "OnDamageEvent") strikes.push_back(frame);
  };
  auto spell = Cast(player, 9210, goblin);
  ASSERT_NE(spell, nullptr);
  Run(spell, 300);  // Hit1 of its animation
  std::vector<Minion*> minions;
  ASSERT_TRUE(world->FindObjects(minions));
  EXPECT_EQ(minions[0]->Master(), player);
  int goneAt = -1;
  // The limit of 60 frames keeps a blade that never leaves from looping forever; goneAt would then
  // stay -1 and fail the check.
  for (frame = 1; frame <= 60 && goneAt < 0; ++frame) {
    Frames(1);
    if (!world->FindObjects(minions)) goneAt = frame;
  }
  EXPECT_EQ(strikes, (std::vector<int>{10, 20, 30, 40}));
  // 40 frames of 100 ms make the four seconds, so the fourth strike falls in the same frame that
  // removes the blade.
  EXPECT_EQ(goneAt, 40);
  EXPECT_TRUE(player->m_listMinion.empty());
}

TEST_F(SpellAndAuraTest, AMinionWithoutAHandlerRefusesItsPeriod) {
  // The shared pointer keeps the object alive by itself, so the lookup by id at the end is what
  // shows that the world still holds it.
  std::shared_ptr<Minion> minion = Minion::Create(3001, goblin, {0, 0, 0}, 1, 1, 1);
  EXPECT_FALSE(minion->SetPeriodTick(500));
  minion->SetDuration(0);  // no end: it stays
  minion->Update(999);
  EXPECT_NE(world->FindObject(minion->GetObjectID()), nullptr);
}

TEST_F(SpellAndAuraTest, BloodShakeDealsTheWholeRowDamageOverItsFiveHits) {
  auto spell = Cast(player, 9105, goblin);
  Run(spell, 100);  // Hit1 deals nothing
  EXPECT_EQ(goblin->Hp(), 1000);
  // Five further steps of 100 ms cover the five hits. Only their sum of 100 is checked, not how it
  // is divided among them.
  for (int i = 0; i < 5; ++i) Run(spell, 100);
  EXPECT_EQ(goblin->Hp(), 900);
}

TEST_F(SpellAndAuraTest, TheWhirlwindHitsSixTimesAfterItsRushAndEndsLater) {
  auto spell = Cast(player, 9104, goblin);
  Run(spell, 100);  // the rush signal
  EXPECT_EQ(spell->EndTime(), 100 + 1900);
  // Hits come every 150 ms after the rush: the third at 100 + 3 × 150 = 550 ms, leaving 970. The
  // sixth falls at 1000 ms, well before the end time of 2000.
  for (int k = 1; k <= 6; ++k) {
    Run(spell, 149);
    EXPECT_EQ(goblin->Hp(), 1000 - 10 * (k - 1)) << k;
    Run(spell, 1);
    EXPECT_EQ(goblin->Hp(), 1000 - 10 * k) << k;
  }
}

TEST_F(SpellAndAuraTest, TwoStunsHoldTheUnitUntilTheLaterEnds) {
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  const size_t before = messages.size();
  goblin->Auras.CreateAura(player, nullptr, 500, 1, std::make_shared<Tutorial::Spells::Aura_Faint>());
  Frames(3);
  // Added about 300 ms into the first stun, so the two overlap and end at different times.
  goblin->Auras.CreateAura(player, nullptr, 500, 1, std::make_shared<Tutorial::Spells::Aura_Faint>());
  EXPECT_FALSE(goblin->CanMove());
  EXPECT_FALSE(goblin->CanSpell());
  EXPECT_EQ(goblin->GetUnitFlags(), 289);
  Frames(3);  // the first ends
  EXPECT_EQ(goblin->Auras.GetAuras().size(), 1u);
  EXPECT_EQ(goblin->GetUnitFlags(), 289);
  Frames(4);
  EXPECT_TRUE(goblin->Auras.GetAuras().empty());
  EXPECT_EQ(goblin->GetUnitFlags(), 0);
  EXPECT_TRUE(goblin->CanMove());
  // One message for setting the flags and one for clearing them; the second stun and the end of
  // the first change nothing visible and send nothing.
  EXPECT_EQ(Bodies(OperationCode::UNIT_FLAGS, before).size(), 2u);
  goblin->Auras.CreateAura(player, nullptr, 500, 1, std::make_shared<Tutorial::Spells::Aura_Silent>());
  EXPECT_TRUE(goblin->CanSpell());
}

TEST_F(SpellAndAuraTest, AuraEffectsAreTakenBackExactly) {
  goblin->SetBaseStat(Type_Ability::Vitality, 100);  // physical defence 50
  goblin->Auras.CreateAura(player, nullptr, 500, 1, std::make_shared<Tutorial::Spells::Aura_DecreasePhysicDP>(20));
  // The 20 is a percentage: 50 less a fifth is 40.
  EXPECT_FLOAT_EQ(goblin->GetAbility(Type_Ability::PhysicDp), 40);
  goblin->Auras.CreateAura(player, nullptr, 500, 1, std::make_shared<Tutorial::Spells::Aura_BlessingTree>());
  goblin->Auras.CreateAura(player, nullptr, 900, 1, std::make_shared<Tutorial::Spells::Aura_BlessingTree>());
  EXPECT_TRUE(goblin->IsSchoolImmune(Type_School::Tree));
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  // About 700 ms: the two auras of 500 ms are over, the one of 900 ms is not. Five more frames
  // take it past its end.
  Frames(7);
  EXPECT_FLOAT_EQ(goblin->GetAbility(Type_Ability::PhysicDp), 50);
  EXPECT_TRUE(goblin->IsSchoolImmune(Type_School::Tree));  // the longer one still runs
  Frames(5);
  EXPECT_FALSE(goblin->IsSchoolImmune(Type_School::Tree));

  // An effect kept off its caster.
  auto self = std::make_shared<Tutorial::Spells::SpellAura>();
  ASSERT_TRUE(self->Init(goblin, goblin, nullptr, 1));
  auto effect = std::make_shared<Kavra::Spells::Effects::AuraEffect_SchoolImmune>(Type_School::Dark);
  // Has to be set before RegisterHandler, because registering applies the effect at once.
  effect->ApplySelf = false;
  self->RegisterHandler({effect});
  EXPECT_FALSE(goblin->IsSchoolImmune(Type_School::Dark));
  self->Destroy();
  // Reads the counter itself: destroying an aura whose effect was never applied must not take it
  // below zero.
  EXPECT_EQ(goblin->m_SchoolImmune[static_cast<size_t>(Type_School::Dark)], 0);

  // The school effect gives back the school it found.
  auto school = std::make_shared<Tutorial::Spells::SpellAura>();
  ASSERT_TRUE(school->Init(goblin, player, nullptr, 1));
  school->RegisterHandler({std::make_shared<Kavra::Spells::Effects::AuraEffect_School>(Type_School::Holy)});
  EXPECT_EQ(goblin->DmgSchool(), Type_School::Holy);
  // A change made while the aura runs is overwritten on Destroy, which restores the Fire found at
  // the start.
  goblin->SetDmgSchool(Type_School::Dark);
  school->Destroy();
  EXPECT_EQ(goblin->DmgSchool(), Type_School::Fire);
  EXPECT_FALSE(Tutorial::Spells::SpellAura().Init(nullptr, player, nullptr, 1));
}

TEST_F(SpellAndAuraTest, AMonsterFiresItsRotationInTurnAndAStunnedOneStaysPut) {
  GVirtualMonster* attacker = SpawnGoblin({0, 0, -2}, 1000, {9201, 9202, 9208});
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  std::vector<int32_t> casts;
  // The spell id is the second argument and must be read as int32_t; any_cast throws on any other
  // type.
  attacker->CallBackFunc += [&](const std::string& name, const ObjectArray& args) {
    if (name == "OnSpellCast") casts.push_back(std::any_cast<int32_t>(args[1]));
  };
  // The fourth cast is needed to show that the rotation of three starts over.
  ASSERT_TRUE(FramesUntil([&] { return casts.size() >= 4; }, 200));
  EXPECT_THAT(casts, ::testing::ElementsAre(9201, 9202, 9208, 9201));
  attacker->Auras.CreateAura(player, nullptr, 5000, 1, std::make_shared<Tutorial::Spells::Aura_Faint>());
  // Casts are counted only after these 12 frames. The stun of 5000 ms outlasts all 33 frames that
  // follow it.
  Frames(12);
  const size_t castsWhileStunned = casts.size();
  Frames(20);
  EXPECT_EQ(casts.size(), castsWhileStunned);
  attacker->SetNextState(State::MoveToTarget, true);
  Frames(1);
  EXPECT_NE(attacker->State(), State::MoveToTarget);
}

}  // namespace
