// Simulated units in combat: the damage formula with the generator seeded,
// what a hit does to HP, aggro and listeners, the boss and the player who
// cannot be killed, healing, knock-backs, counted flags, stats with aura
// modifiers and the MP regeneration.

#include <gmock/gmock.h>

#include "net/protocol/records/CombatMessages.h"
#include "tutorial/simulation/SimulationTest.h"

namespace {

using simtest::SimulationTest;
using Tutorial::UnitModifierType;

// Works out combat results on a player and a goblin with 1000 HP standing two units away, whose
// defence is fixed so that the damage can be calculated by hand. The tests mostly call the units'
// methods directly and compare return values, HP, aggro, stats and counted messages. Listeners
// added to a unit's CallBackFunc record which events a call raises and in what order. HP and aggro
// carry over from one call to the next within a test, so later expectations build on earlier hits.
class UnitCombatTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    player = SpawnPlayer({0, 0, 0});
    goblin = SpawnGoblin({0, 0, 2}, 1000);
    // The rate is about 0.278 and takes a blow of 30 down to 21.7, the 22 of the plain hit below.
    goblin->ObjectData()->PhysicDp = 50;  // a defence rate of 100 / (200 + 100 + 6 × 10)
  }
  GVirtualPlayer* player = nullptr;
  GVirtualMonster* goblin = nullptr;
};

TEST_F(UnitCombatTest, TheDamageFormulaWithTheGeneratorSeeded) {
  struct Case {
    const char* what;
    int64_t seed;
    Type_School school;
    float schoolValue, victimDp, attackerCritDamage, attackerFireResist;
    int32_t damage;
    bool critical;
    // The defaults from here on let the earlier rows leave out the victim's school, the soul
    // values and the path.
    Type_School victimSchool = Type_School::Fire;  // the goblin's own
    float soulAp = 0, soulDamageMax = 0, victimSoulDp = 0;
    bool magic = false;  // through the magic path: victimDp is then its physical defence, its magic one is 0
  };
  // Attack power 10, factors 20 and 10: a base of 30 before defence. No
  // critical falls from seed 1000.
  const Case cases[] = {
      {"plain hit", 1000, Type_School::None, 0, 50, 0, 0, 22, false},
      {"critical hit (first step 41 of 32767 is within 2 %)", 1, Type_School::None, 0, 50, 100, 0, 25, true},
      {"water against the fire goblin", 1000, Type_School::Water, 10, 50, 0, 0, 26, false},
      {"defence rate capped at 0.7", 1000, Type_School::None, 0, 10000, 0, 0, 9, false},
      {"no defence", 1000, Type_School::None, 0, 0, 0, 0, 30, false},
      {"fire on fire, the attacker's own fire resistance", 1000, Type_School::Fire, 0, 50, 0, 10, 20, false},
      // Against its school the school value counts twice: 30 x 1.2; otherwise once: 30 x 1.1.
      {"dark on a holy victim", 1000, Type_School::Dark, 10, 0, 0, 0, 36, false, Type_School::Holy},
      {"dark on a dark victim", 1000, Type_School::Dark, 10, 0, 0, 0, 33, false, Type_School::Dark},
      {"holy on a dark victim", 1000, Type_School::Holy, 10, 0, 0, 0, 36, false, Type_School::Dark},
      // Soul 20 at 5 per mille: a soul part of 30 x 0.1 = 3, soul 20 + 3 = 23, physical 30 - 3 = 27.
      {"the soul share", 1000, Type_School::None, 0, 0, 0, 0, 50, false, Type_School::None, 20, 5, 0},
      // Soul defence 50 of the goblin: a rate of 100 / 360; 27 + 23 x (1 - 100 / 360) = 43.6.
      {"the soul share under soul defence", 1000, Type_School::None, 0, 0, 0, 0, 44, false, Type_School::None, 20,
       5, 50},
      {"the magic path reads the magic defence", 1000, Type_School::None, 0, 50, 0, 0, 50, false, Type_School::None,
       20, 5, 0, true},
  };
  // Further rows by hand: water gives 21.7 × 1.2 = 26, the capped rate 30 × 0.3 = 9. For fire, the
  // attacker's resistance of 10 takes a tenth off, 27 × 260 / 360 = 19.5, which comes out as 20.
  // On the magic path the goblin's physical defence of 50 has no effect, so the full 50 remains.
  for (const Case& c : cases) {
    // The generator's state is global. Seeding it in each pass keeps a row's result independent of
    // the rows before it.
    Tutorial::Utility::holdrand = c.seed;
    // Every value a row may vary is written again in each pass, so that nothing is left over from
    // the previous row.
    goblin->ObjectData()->PhysicDp = c.victimDp;
    goblin->ObjectData()->MagicDp = 0;
    goblin->ObjectData()->SoulDp = c.victimSoulDp;
    goblin->SetDmgSchool(c.victimSchool);
    player->ObjectData()->PhysicCriticalDamage = c.attackerCritDamage;
    player->ObjectData()->ResistFire = c.attackerFireResist;
    player->ObjectData()->SoulAp = c.soulAp;
    player->SoulDamageMax = c.soulDamageMax;
    // The damage call reports a critical through this variable, so it must start clean for each
    // row.
    HitFlags flags = HitFlags::Normal;
    const int32_t damage = c.magic ? player->CalcMagicDamage(goblin, 20, 10, c.school, c.schoolValue, flags)
                                   : player->CalcPhysicDamage(goblin, 20, 10, c.school, c.schoolValue, flags);
    EXPECT_EQ(damage, c.damage) << c.what;
    EXPECT_EQ(gflags::HasAny(flags, HitFlags::Critical), c.critical) << c.what;
  }
  // Opposition holds between Dark and Holy, while a school is never against itself in these pairs;
  // this is what decides between the doubled and the single school value above.
  EXPECT_TRUE(GVirtualObject::IsAgainstSchool(Type_School::Dark, Type_School::Holy));
  EXPECT_FALSE(GVirtualObject::IsAgainstSchool(Type_School::Dark, Type_School::Dark));
  EXPECT_FALSE(GVirtualObject::IsAgainstSchool(Type_School::Holy, Type_School::Holy));
  // Even an enormous defence stops at the cap, so three tenths of a blow still get through, and no
  // defence gives a rate of exactly zero.
  goblin->ObjectData()->PhysicDp = 10000;
  EXPECT_FLOAT_EQ(goblin->PhysicDefenseRate(6), 0.7f);
  goblin->ObjectData()->PhysicDp = 0;
  EXPECT_FLOAT_EQ(goblin->PhysicDefenseRate(6), 0.0f);
}

TEST_F(UnitCombatTest, AHitLowersHpRaisesTheVictimsAggroAndTellsBothListeners) {
  // Both listeners write into one list, which makes the order between the two units visible: the
  // victim's HP change, the victim's damage event, then the attacker's own event.
  std::vector<std::string> events;
  goblin->CallBackFunc += [&](const std::string& name, const ObjectArray&) { events.push_back("goblin " + name); };
  player->CallBackFunc += [&](const std::string& name, const ObjectArray&) { events.push_back("player " + name); };
  const DBC_Spell* row = DBC_Spell::GetById(9101);
  EXPECT_EQ(player->SpellDamage(goblin, 9101, 40, Type_School::None, row->AggroValue, HitFlags::SignalHit), 40);
  EXPECT_EQ(goblin->Hp(), 960);
  EXPECT_THAT(events, ::testing::ElementsAre("goblin OnChangeHPEvent", "goblin OnDamageEvent", "player OnAttackEvent"));
  // The aggro grows by the damage, not by the aggro value handed on.
  EXPECT_EQ(goblin->GetAggroCtrl()->AggroList()[0].AggroValue, 140.0f);
  EXPECT_EQ(goblin->PendingUpdates().contains(std::string("Hp")), true);
  // Collecting empties the pending updates, so the second call has nothing to report.
  EXPECT_TRUE(goblin->CollectUpdateData());
  EXPECT_FALSE(goblin->CollectUpdateData());
}

TEST_F(UnitCombatTest, MissesImmunitiesAndTheDeadTakeNothing) {
  EXPECT_EQ(player->SpellDamage(goblin, 9101, 40, Type_School::None, 3, HitFlags::Miss), 0);
  // Immunity is counted per school: fire is refused while water still does its full 40, the only
  // damage in this test. The matching decrement below is needed before the next check, which is
  // about a different immunity.
  goblin->IncSchoolImmune(Type_School::Fire);
  EXPECT_EQ(player->SpellDamage(goblin, 9101, 40, Type_School::Fire, 3, HitFlags::Normal), 0);
  EXPECT_EQ(player->SpellDamage(goblin, 9101, 40, Type_School::Water, 3, HitFlags::Normal), 40);
  goblin->DecSchoolImmune(Type_School::Fire);
  // Unlike the school counter, this switch also stops a hit without a school.
  goblin->IsImmuned = true;
  EXPECT_EQ(player->SpellDamage(goblin, 9101, 40, Type_School::None, 3, HitFlags::Normal), 0);
  EXPECT_EQ(goblin->Hp(), 960);
  // Only the water hit has raised the aggro, from 100 to 140; refused hits add none.
  EXPECT_EQ(goblin->GetAggroCtrl()->AggroList()[0].AggroValue, 140.0f);
  goblin->IsImmuned = false;
  // Sets up the last two refusals: a dead victim and a null one both give 0.
  goblin->SetHp(0);
  EXPECT_EQ(player->SpellDamage(goblin, 9101, 40, Type_School::None, 3, HitFlags::Normal), 0);
  EXPECT_EQ(player->SpellDamage(nullptr, 9101, 40, Type_School::None, 3, HitFlags::Normal), 0);
}

TEST_F(UnitCombatTest, LethalHitsKillAMonsterButLeaveTheBossAndThePlayerAtOneHp) {
  GVirtualMonster* boss = SpawnGoblin({0, 0, 3}, 50, {9201}, true);
  // The return value is the full damage of 50 although the boss loses only 49, because its HP
  // stops at 1.
  EXPECT_EQ(player->SpellDamage(boss, 9101, 50, Type_School::None, 0, HitFlags::Normal), 50);
  EXPECT_EQ(boss->Hp(), 1);
  EXPECT_FALSE(boss->IsDead());
  int hpEvents = 0;
  // Adds one for each HP event and nothing for other names. The blow of 5000 must raise exactly
  // one, even though the HP is held at 1.
  player->CallBackFunc += [&](const std::string& name, const ObjectArray&) { hpEvents += name == "OnChangeHPEvent"; };
  EXPECT_EQ(goblin->SpellDamage(player, 9201, 5000, Type_School::None, 0, HitFlags::Normal), 5000);
  EXPECT_EQ(player->Hp(), 1);
  EXPECT_EQ(hpEvents, 1);
  EXPECT_FALSE(player->IsDead());
  // A hit of exactly the HP kills.
  EXPECT_EQ(player->SpellDamage(goblin, 9101, 1000, Type_School::None, 0, HitFlags::Normal), 1000);
  EXPECT_TRUE(goblin->IsDead());
}

TEST_F(UnitCombatTest, AHealIsCappedAtMaxHpAndReportsTheAmountAsked) {
  const size_t before = handled.size();
  player->SetHp(990);
  // 990 + 50 would be 1040; the HP stops at 1000, so only 10 are really restored.
  player->Heal(player, 9101, 50);
  EXPECT_EQ(player->Hp(), 1000);
  EXPECT_EQ(CountDelivered(OperationCode::SPELL_HEAL, before), 1u);
}

TEST_F(UnitCombatTest, AKnockBackFromTheSameSpotStaysWhereItIs) {
  const size_t before = handled.size();
  // Both units stand on the origin, so there is no direction to push along; the knock-back must
  // cope with a distance of zero and is still announced once.
  GVirtualMonster* onTop = SpawnGoblin({0, 0, 0});
  onTop->KnockBack(player, 10, 3);
  EXPECT_EQ(CountDelivered(OperationCode::UNIT_KNOCKBACK, before), 1u);
  onTop->SetHp(0);
  onTop->KnockDown(player, 10, 3, 3500);
  EXPECT_EQ(CountDelivered(OperationCode::UNIT_KNOCKDOWN, before), 0u);  // the dead are not knocked
}

TEST_F(UnitCombatTest, CountedFlagsSendOnlyTheirChanges) {
  const size_t before = handled.size();
  // The count goes 1, 2, 1 over these three calls. Only the step from 0 to 1 is sent, which is why
  // one message has gone out and the flag still stands.
  goblin->AddUnitFlag(UnitFlags::Stunned);
  goblin->AddUnitFlag(UnitFlags::Stunned);
  goblin->RemoveUnitFlag(UnitFlags::Stunned);
  EXPECT_EQ(CountDelivered(OperationCode::UNIT_FLAGS, before), 1u);
  EXPECT_EQ(goblin->GetUnitFlags(), 1);
  // The last holder lets go, the count returns to 0 and the second message is sent.
  goblin->RemoveUnitFlag(UnitFlags::Stunned);
  EXPECT_EQ(CountDelivered(OperationCode::UNIT_FLAGS, before), 2u);
  EXPECT_EQ(goblin->GetUnitFlags(), 0);
}

TEST_F(UnitCombatTest, StatModifiersComeAndGoAndMaxHpCutsHp) {
  player->SetBaseStat(Type_Ability::Vitality, 100);
  EXPECT_FLOAT_EQ(player->Vitality(), 100);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::PhysicDp), 50);  // half the vitality
  // The base of 100 grows by 50 percent to 150. The same call with false takes out precisely this
  // modifier, so type and value must match the ones applied.
  player->ApplyStatModifier(Type_Ability::Vitality, UnitModifierType::BasePct, 50, true);
  EXPECT_FLOAT_EQ(player->Vitality(), 150);
  player->ApplyStatModifier(Type_Ability::Vitality, UnitModifierType::BasePct, 50, false);
  EXPECT_FLOAT_EQ(player->Vitality(), 100);
  player->ApplyStatModifier(Type_Ability::Vitality, UnitModifierType::Max, 50, true);  // refreshes only
  EXPECT_FLOAT_EQ(player->Vitality(), 100);
  player->SetBaseStat(Type_Ability::Strength, 10);
  // The roots are about 7.07 and 12.25, so both are rounded down here.
  EXPECT_FLOAT_EQ(player->PhysicMinAp, 7);   // nearest(√50)
  EXPECT_FLOAT_EQ(player->PhysicMaxAp, 12);  // nearest(√150)
  int hpEvents = 0;
  player->CallBackFunc += [&](const std::string& name, const ObjectArray&) { hpEvents += name == "OnChangeHPEvent"; };
  // Raising the maximum to 1100 leaves the HP at 1000 and raises no HP event.
  player->ApplyStatModifier(Type_Ability::HPMax, UnitModifierType::Total, 100, true);
  EXPECT_EQ(player->HpMax(), 1100);
  EXPECT_EQ(player->Hp(), 1000);
  // Modifiers add up: 1000 + 100 - 300 = 800. The HP of 1000 no longer fits and is cut to 800,
  // which accounts for the single event.
  player->ApplyStatModifier(Type_Ability::HPMax, UnitModifierType::Total, -300, true);
  EXPECT_EQ(player->HpMax(), 800);
  EXPECT_EQ(player->Hp(), 800);
  EXPECT_EQ(hpEvents, 1);
}

// Each stat refreshes what it feeds, with its own weights: intelligence the
// magic damage range, concentration both accuracies and both avoidances, and
// the two critical rates their critical values.
TEST_F(UnitCombatTest, TheRefreshersFeedTheirDependentStats) {
  player->SetBaseStat(Type_Ability::Intelligence, 10);
  EXPECT_FLOAT_EQ(player->MagicMinAp, 7);   // nearest(√50)
  EXPECT_FLOAT_EQ(player->MagicMaxAp, 12);  // nearest(√150)
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::MagicAp), 10);
  EXPECT_FLOAT_EQ(player->PhysicMinAp, 10);  // the physical range is left as it was made
  player->SetBaseStat(Type_Ability::Strength, 20);
  player->SetBaseStat(Type_Ability::Vitality, 30);
  player->SetBaseStat(Type_Ability::Wisdom, 40);
  player->SetBaseStat(Type_Ability::Concentration, 10);
  // Worked out, the four values are 7, 5, 16 and 19. Each mixes one stat of its own with the
  // shared concentration of 10.
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::PhysicAccuracy), 20 * 0.2f + 10 * 0.3f);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::MagicAccuracy), 10 * 0.2f + 10 * 0.3f);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::PhysicAvo), 30 * 0.3f + 10 * 0.7f);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::MagicAvo), 40 * 0.3f + 10 * 0.7f);
  // Concentration becomes 20, and its dependents follow without a separate call: magic accuracy 2
  // + 6 = 8, magic avoidance 12 + 14 = 26.
  player->ApplyStatModifier(Type_Ability::Concentration, UnitModifierType::Base, 10, true);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::MagicAccuracy), 10 * 0.2f + 20 * 0.3f);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::MagicAvo), 40 * 0.3f + 20 * 0.7f);

  // The false holds back the refresh, so the new base stays invisible until UpdateStat is called.
  player->SetBaseStat(Type_Ability::PhysicCritical, 4, false);
  player->SetBaseStat(Type_Ability::MagicCritical, 6, false);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::PhysicCritical), 0);
  // Refreshes the physical value alone; the magic one stays 0 until its own rate is updated.
  player->UpdateStat(Type_Ability::PhysicCriticalRate);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::PhysicCritical), 4);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::MagicCritical), 0);
  player->UpdateStat(Type_Ability::MagicCriticalRate);
  EXPECT_FLOAT_EQ(player->GetAbility(Type_Ability::MagicCritical), 6);
}

TEST_F(UnitCombatTest, RangeAndGeometryOfAUnitWithoutItsClientObject) {
  // The Warrior's first row: reach 9 and radius 0.9; the goblin's radius 0.5.
  EXPECT_FLOAT_EQ(player->GetAttackRange(goblin), 10.4f);
  // These two places enclose the limit, which lies about 0.5 beyond the attack range: 10.89 is
  // still inside, 10.9 is not.
  GVirtualMonster* edge = SpawnGoblin({10.89f, 0, 0});
  GVirtualMonster* beyond = SpawnGoblin({10.9f, 0, 0});
  EXPECT_TRUE(player->IsAttackableRange(edge));
  EXPECT_FALSE(player->IsAttackableRange(beyond));
  edge->SetUnit(nullptr);
  EXPECT_FLOAT_EQ(edge->GetPos().x, 10.89f);  // its creation place
}

TEST_F(UnitCombatTest, MpComesBackOnePointInSevenSecondsOfSteps) {
  player->SetMp(0);
  // Clears the update left pending by SetMp before the steps begin.
  player->CollectUpdateData();
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  Frames(70);  // 6.9 s of steps after the first
  EXPECT_EQ(player->Mp(), 0);
  // Two more frames bring the steps to 7.1 s, past the first full period of seven seconds.
  Frames(2);
  EXPECT_EQ(player->Mp(), 1);
  // At its maximum (the record's 10) it stays there.
  player->SetMp(10);
  // About 15 seconds, long enough for two more points if the maximum did not hold them back.
  Frames(150);
  EXPECT_EQ(player->Mp(), 10);
}

}  // namespace
