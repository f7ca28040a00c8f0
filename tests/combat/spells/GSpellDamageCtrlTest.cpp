// Hits and forced moves: where a blow comes from on either damage path, the
// default hit of spell 0, knock-backs, pulls and the pairing of rushes.

#include "combat/spells/GSpellDamageCtrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "SpellFixture.h"
#include "combat/spells/DamageInfo.h"
#include "combat/spells/GSpellCtrl.h"
#include "combat/spells/GSpellResHelper.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/signals/GSEvent_Rush.h"
#include "presentation/sound/GSoundMgr.h"
#include "world/monsters/GMonster.h"
#include "world/movement/GMoveCtrl.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class GSpellDamageCtrlTest : public spelltest::SpellTest {
 protected:
  static NDDamage Hit(GUnit* attacker, GUnit* target, int32_t spellId, HitFlags flags = HitFlags::Normal) {
    NDDamage d;
    d.Attacker = attacker->GetObjectID();
    d.Target = target->GetObjectID();
    d.SpellId = spellId;
    d.Damage = 10;
    d.HitFlags = flags;
    return d;
  }
  static void Fire(GUnit* unit, int32_t spellId) {
    NDSpellFire fire;
    fire.ObjectId = unit->GetObjectID();
    fire.SpellId = spellId;
    unit->GetSpellCtrl()->RecvFire(fire);
  }
  // Where each playing effect stands, by name.
  static std::vector<std::string> EffectsAt() {
    std::vector<std::string> out;
    for (const engine::Ref<GEffect>& e : GEffectMgr::Get()->m_Datas) {
      const engine::Vector3 p = e->transform()->position();
      out.push_back(e->gameObject()->GetName() + " " + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                    std::to_string(p.z));
    }
    return out;
  }
  static std::string At(const std::string& name, const engine::Vector3& p) {
    return name + " " + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
  }
};

TEST_F(GSpellDamageCtrlTest, TheCurrentSpellHitsFromTheRightHandAnyOtherHitFromTheChest) {
  GMonster* goblin = MakeMonster(1, {2, 0, 0});
  GUnit* minion = MakeMinion();  // a plain unit: the blow lands where it comes from
  ASSERT_TRUE(goblin && minion);
  const engine::Vector3 hand = goblin->GetSocketWorldPos(Type_Socket::RightHand);
  const engine::Vector3 chest = goblin->GetSocketWorldPos(Type_Socket::Chest);
  ASSERT_NE(hand, chest);

  Fire(goblin, 101);
  goblin->GetSpellCtrl()->AddDamageInfo(Hit(goblin, minion, 101));
  EXPECT_THAT(EffectsAt(), ElementsAre(At("EF_Hit", hand)));
  EXPECT_THAT(PlayingSounds(), ElementsAre("SO_Hit"));

  GEffectMgr::Get()->RemoveAll();
  // Spell 100 is not the goblin's current spell: the global path.
  goblin->GetSpellCtrl()->AddDamageInfo(Hit(goblin, minion, 100));
  EXPECT_THAT(EffectsAt(), ElementsAre(At("EF_Hit", chest), At("EF_HitG", minion->GetPos())));
  // The blow had no direction (the struck point is where it came from): the
  // effects keep the identity rotation, as the ground effect always does.
  for (const engine::Ref<GEffect>& e : GEffectMgr::Get()->m_Datas)
    EXPECT_EQ(e->transform()->rotation(), engine::Quaternion::identity()) << e->gameObject()->GetName();
  // Neither hit ends the current spell.
  EXPECT_EQ(goblin->GetSpellCtrl()->GetSpellDataList().GetSpellInfos().size(), 1u);
}

TEST_F(GSpellDamageCtrlTest, AHitOnACharacterLandsOnItsBodyFacingAlongTheBlow) {
  GMonster* attacker = MakeMonster(1, {2, 0, 0});
  GMonster* target = MakeMonster(2, {0, 0, 0});  // its body: 1 x 2 x 1 around (0, 1, 0)
  GSpellDamageCtrl::GlobalDamageAction(Hit(attacker, target, 101));
  ASSERT_THAT(PlayingEffects(), ElementsAre("EF_Hit"));
  engine::Transform* hit = GEffectMgr::Get()->m_Datas.front()->transform();
  EXPECT_EQ(hit->position(), (engine::Vector3{0.5f, 1.2f, 0}));  // from the attacker's chest at (2, 1.2, 0)
  EXPECT_EQ(hit->rotation() * engine::Vector3::forward(), (engine::Vector3{-1, 0, 0}));
}

TEST_F(GSpellDamageCtrlTest, AHitWithoutSpellPlaysTheDefaultsAndATriggeredOneTheAurasHit) {
  GMonster* goblin = MakeMonster(1);
  GUnit* minion = MakeMinion();
  struct Case {
    int32_t spellId;
    HitFlags flags;
    std::vector<std::string> effects;
    std::vector<std::string> sounds;
  } cases[] = {
      {0, HitFlags::Normal, {"EF_Mon_Hit_Blade_N", "EF_Mon_Hit_Blade_G"}, {"SO_Ms_Hit_Blade_01"}},
      {0, HitFlags::Killed, {"EF_Mon_Hit_Blade_N", "EF_Mon_Hit_Blade_G"}, {"SO_Ms_Hit_Blade_01"}},
      {101, HitFlags::Normal, {"EF_Hit"}, {"SO_Hit"}},                // no ground effect
      {105, HitFlags::Triggered, {"EF_AuraHit"}, {"SO_AuraHit"}},     // the connected aura's hit
      {101, HitFlags::Triggered, {}, {}},                             // no connected aura: nothing
      {107, HitFlags::Normal, {}, {}},  // names that leave their folders play nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spellId);
    GEffectMgr::Get()->RemoveAll();
    GSoundMgr::Get()->StopAll();
    GSpellDamageCtrl::GlobalDamageAction(Hit(goblin, minion, c.spellId, c.flags));
    EXPECT_EQ(PlayingEffects(), c.effects);
    EXPECT_EQ(PlayingSounds(), c.sounds);
  }
  EXPECT_TRUE(m_console->Contains("TriggerDamage : ConnectingAura01 is zero . 101"));
  EXPECT_TRUE(m_console->Contains("resource name leaves its folder. Effects/ ../Monster/Goblin/Goblin_01"));
}

// A damage value no server can mean ("NaN", one below 0, one beyond the
// 32-bit range) and a hit on a unit that has fallen show nothing: no hit
// effect, no sound.
TEST_F(GSpellDamageCtrlTest, ADamageValueNoServerCanMeanOrAHitOnTheFallenShowsNothing) {
  GMonster* attacker = MakeMonster(1, {2, 0, 0});
  GMonster* target = MakeMonster(2, {0, 0, 0});
  auto hit = [&](float damage) {
    GEffectMgr::Get()->RemoveAll();
    GSoundMgr::Get()->StopAll();
    NDDamage d = Hit(attacker, target, 101);
    d.Damage = damage;
    GSpellDamageCtrl::GlobalDamageAction(d);
  };
  hit(10);
  ASSERT_THAT(PlayingEffects(), ElementsAre("EF_Hit"));  // a hit the target shows
  struct Case {
    const char* name;
    float damage;
  };
  for (const Case& c : {Case{"NaN", std::numeric_limits<float>::quiet_NaN()}, Case{"below 0", -1.0f},
                        Case{"beyond the range", 2.2e9f}, Case{"Infinity", std::numeric_limits<float>::infinity()}}) {
    SCOPED_TRACE(c.name);
    m_console->Clear();
    hit(c.damage);
    EXPECT_THAT(PlayingEffects(), IsEmpty());
    EXPECT_THAT(PlayingSounds(), IsEmpty());
    EXPECT_TRUE(m_console->Contains("is not a damage value"));
  }
  target->Dead(attacker, DamageMotionType::Hit);
  ASSERT_FALSE(target->IsAlive());
  hit(10);
  EXPECT_THAT(PlayingEffects(), IsEmpty());
  EXPECT_THAT(PlayingSounds(), IsEmpty());
}

TEST_F(GSpellDamageCtrlTest, AKillingHitIsHandedOnAsAHitMotionAndSaysSoInItsText) {
  NDDamage d;
  d.Attacker = 5;
  d.Target = 6;
  d.SpellId = 101;
  d.Damage = 12.5f;
  d.HitFlags = HitFlags::Killed | HitFlags::Critical;
  const DamageInfo info(d);
  EXPECT_EQ(info.motionType, DamageMotionType::Hit);
  EXPECT_EQ(info.ToString(), "Attacker[5] Target[6] Damage[12.5] SpellId[101] IsDead[True]");
}

TEST_F(GSpellDamageCtrlTest, MissingUnitsDropTheHitOrTheMoveWithTheirLine) {
  GMonster* goblin = MakeMonster(1);
  NDDamage d = Hit(goblin, goblin, 101);
  d.Target = 424242;
  GSpellDamageCtrl::GlobalDamageAction(d);
  d.Attacker = 434343;
  GSpellDamageCtrl::GlobalDamageAction(d);
  NDKnockBack k;
  k.ObjectId = 454545;
  GSpellDamageCtrl::GlobalKnockBack(k);
  NDPull p;
  p.ObjectId = 464646;
  GSpellDamageCtrl::GlobalPull(p);
  EXPECT_THAT(PlayingEffects(), IsEmpty());
  EXPECT_TRUE(m_console->Contains("GlobalKnockBack Target not find. ID[454545]"));
  EXPECT_TRUE(m_console->Contains("GlobalPull Target not find. ID[464646]"));
}

TEST_F(GSpellDamageCtrlTest, KnocksAndPullsCarryTheTargetToTheServersPointWithoutTurningIt) {
  GMonster* goblin = MakeMonster(1, {0, 0, 0});
  GMonster* other = MakeMonster(2, {0, 0, 0});
  other->GetMoveCtrl()->ForceRotation(30);
  NDPull pull;
  pull.ObjectId = other->GetObjectID();
  pull.Attacker = goblin->GetObjectID();
  pull.MoveSpeed = 10;
  pull.CurrPos = GPosition{0, 0, 0, 0};
  pull.DestPos = GPosition{3, 0, 0, 0};
  goblin->GetSpellCtrl()->AddPull(pull);
  EXPECT_TRUE(StepUntil([&] { return other->GetPos() == engine::Vector3{3, 0, 0}; }, 30));
  EXPECT_NEAR(other->GetRotate(), 30, 1e-3);
}

TEST_F(GSpellDamageCtrlTest, RushesPairWithTheRushSignalsInOrderOfArrival) {
  GMonster* goblin = MakeMonster(1, {0, 0, 0});
  goblin->GetMoveCtrl()->ForceRotation(0);
  auto rush = [&](float x, float speed) {
    NDRush r;
    r.ObjectId = goblin->GetObjectID();
    r.MoveSpeed = speed;
    r.CurrPos = GPosition{goblin->GetPos().x, 0, goblin->GetPos().z, 0};
    r.DestPos = GPosition{x, 0, 0, 0};
    goblin->GetSpellCtrl()->AddRushInfo(r);
  };
  GSEvent_Rush keep;
  keep.UseCurRotation = true;
  auto arrived = [&](float x) { return StepUntil([&] { return goblin->GetPos() == engine::Vector3{x, 0, 0}; }, 60); };

  Fire(goblin, 100);
  // Messages first: the first signal takes the first message, the second the second.
  rush(2, 20);
  rush(4, 20);
  Step(5);
  EXPECT_EQ(goblin->GetPos(), engine::Vector3::zero());
  goblin->OnSignalEvent(eEventType::Rush, &keep);
  EXPECT_TRUE(arrived(2));
  EXPECT_NEAR(goblin->GetRotate(), 0, 1e-3);  // its facing kept
  goblin->OnSignalEvent(eEventType::Rush, &keep);
  EXPECT_TRUE(arrived(4));

  // A signal first: the dash starts when its message comes. A signal without
  // payload turns the unit to its dash.
  goblin->OnSignalEvent(eEventType::Rush, nullptr);
  Step(5);
  EXPECT_EQ(goblin->GetPos(), (engine::Vector3{4, 0, 0}));
  rush(1, 20);
  EXPECT_TRUE(arrived(1));
  Step(30);  // the turn is smooth
  EXPECT_NEAR(goblin->GetRotate(), 270, 1e-2);

  // Without a spell in progress the rush goes at once, facing kept.
  goblin->GetSpellCtrl()->OnFreeItem();
  rush(3, 20);
  EXPECT_TRUE(arrived(3));
  EXPECT_NEAR(goblin->GetRotate(), 270, 1e-2);
}

TEST_F(GSpellDamageCtrlTest, UnpairedRushesAreDroppedWhenTheSpellsPhasesEnd) {
  GMonster* goblin = MakeMonster(1);
  Fire(goblin, 100);
  GSpellRushCtrl& rushes = goblin->GetSpellCtrl()->GetActionCtrl().GetRushCtrl();
  GSEvent_Rush signal;
  goblin->OnSignalEvent(eEventType::Rush, &signal);
  EXPECT_EQ(rushes.WaitingSignalCount(), 1u);
  goblin->SpellCancel(100);
  EXPECT_EQ(rushes.WaitingSignalCount(), 0u);
}

}  // namespace
