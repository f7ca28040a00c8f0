// The Warrior's spell scripts of the battle tutorial: three combo steps and
// thirteen skills. Each schedules its hits on the signals of its animation;
// the spell row gives the numbers.

#include <algorithm>

#include "tutorial/simulation/BoundingOBBBox.h"
#include "tutorial/simulation/Minion.h"
#include "tutorial/simulation/SpellFactory.h"
#include "tutorial/simulation/SpellScriptSupport.h"

namespace Tutorial::Spells::Script {

// Collects the units a combo step strikes. The spell's target goes in first, without a range or
// facing check; other hostile units must stand in front of the caster and within its attack range
// plus 1. Without an owner or a spell row the set is empty.
std::vector<GVirtualObject*> FrontSet(Spell& spell) {
  std::vector<GVirtualObject*> set;
  GVirtualObject* caster = spell.Owner();
  if (!caster || !spell.SpellData()) return set;
  if (GVirtualObject* target = spell.Target()) set.push_back(target);
  // The search radius is only a coarse first pass; the test in the loop makes the real choice.
  for (GVirtualObject* unit : caster->GetHostileUnitInRadius(spell.SpellData()->Radius + 7.0f)) {
    if (!caster->IsInFront(unit) || caster->CalcDistance(unit) > caster->GetAttackRange(unit) + 1.0f) continue;
    // The target may turn up again in the radius search, and a second entry would hit it twice in
    // one swing.
    if (std::find(set.begin(), set.end(), unit) == set.end()) set.push_back(unit);
  }
  return set;
}

}  // namespace Tutorial::Spells::Script

namespace Tutorial::Spells::Warrior {

using namespace Tutorial::Spells::Script;

// A hit of the combo steps: the full form with scaled factors and aggro.
static void ComboHit(Spell& spell, GVirtualObject* victim, float factor, int32_t aggroDivide, Type_School school) {
  // Owner and row are used unchecked: callers reach this through FrontSet, which returns no units
  // when either is missing.
  const DBC_Spell& row = *spell.SpellData();
  spell.Owner()->SpellDamage(victim, row.ID, row.Dmg01 * factor, row.Dmg02 * factor, school, row.SchoolValue,
                             row.IsPhysicDamage, row.AggroValue / aggroDivide, kSignalHit);
}

// First combo step: one swing on the Hit1 signal with full damage and full aggro for each unit in
// front.
class Spell_Warrior_Hit1 : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_Hit1";

 protected:
  void OnFire() override { AddSignalAction(Sig::Hit1, [this] { Hit(); }); }
  void Hit() {
    for (GVirtualObject* unit : FrontSet(*this)) ComboHit(*this, unit, 1.0f, 1, Type_School::None);
  }
};

// Second combo step: two swings, each with half the damage and half the aggro, so a unit caught by
// both takes one full hit in total.
class Spell_Warrior_Hit2 : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_Hit2";

 protected:
  void OnFire() override {
    AddSignalAction(Sig::Hit1, [this] { Hit(Type_School::Nothing); });
    // The school is read from the row when the signal runs; the first swing passes a fixed one
    // instead.
    AddSignalAction(Sig::Hit2, [this] { Hit(static_cast<Type_School>(SpellData()->School)); });
  }
  void Hit(Type_School school) {
    // FrontSet runs again on each swing, so a unit that steps in or out between the signals is hit
    // once rather than twice.
    for (GVirtualObject* unit : FrontSet(*this)) ComboHit(*this, unit, 0.5f, 2, school);
  }
};

// Third combo step: three swings at a third of the damage and with the aggro divided by 3, adding
// up to about one full hit on a unit that stays in front.
class Spell_Warrior_Hit3 : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_Hit3";

 protected:
  void OnFire() override {
    for (Sig s : {Sig::Hit1, Sig::Hit2, Sig::Hit3}) AddSignalAction(s, [this] { Hit(); });
  }
  void Hit() {
    for (GVirtualObject* unit : FrontSet(*this)) ComboHit(*this, unit, 1.0f / 3.0f, 3, Type_School::Nothing);
  }
};

// One hit on the target, followed by an aura that lowers its physical defence by the row's first
// aura value.
class Spell_Warrior_AmorBreak : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_AmorBreak";

 protected:
  void OnFire() override { AddSignalAction(Sig::Hit1, [this] { Hit(); }); }
  void Hit() {
    GVirtualObject* target = Target();
    // The target is looked up when the signal runs, not when the spell fires, so it may be gone by
    // now; then neither damage nor aura follows.
    if (!target) return;
    const DBC_Spell& row = *SpellData();
    Owner()->SpellDamage(target, &row, 1, kSignalHit);
    GiveAura<Aura_DecreasePhysicDP>(target, Owner(), this, row.AuraChance01, row.AuraTime01, row.AuraValue01);
  }
};

class Spell_Warrior_AtrocityVerve : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_AtrocityVerve";

 protected:
  void OnFire() override { AddSignalAction(Sig::Hit1, [] {}); }
};

// Deals no damage: the signal just gives the spell's target an aura with the row's chance and
// time.
class Spell_Warrior_BlackFlameShield : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_BlackFlameShield";

 protected:
  void OnFire() override { AddSignalAction(Sig::Hit1, [this] { Hit(); }); }
  void Hit() {
    const DBC_Spell& row = *SpellData();
    GiveAura<Aura_BlessingTree>(Target(), Owner(), this, row.AuraChance01, row.AuraTime01);
  }
};

// Repeated area damage around the caster. The five shares grow from 0.10 to 0.30 and add up to
// 1.00, so a unit that stays in the radius through Hit2 to Hit6 takes the whole amount; changing
// one share changes that total.
class Spell_Warrior_BloodShake : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_BloodShake";

 protected:
  void OnFire() override {
    AddSignalAction(Sig::Hit1, [] {});
    AddSignalAction(Sig::Hit2, [this] { HitOnly(0.10f); });
    AddSignalAction(Sig::Hit3, [this] { HitOnly(0.15f); });
    AddSignalAction(Sig::Hit4, [this] { HitOnly(0.20f); });
    AddSignalAction(Sig::Hit5, [this] { HitOnly(0.25f); });
    AddSignalAction(Sig::Hit6, [this] { HitOnly(0.30f); });
  }
  void HitOnly(float percent) {
    // Units are gathered afresh on every signal around the caster's current place, so late
    // arrivals take just the remaining shares.
    for (GVirtualObject* unit : Owner()->GetHostileUnitInRadius(SpellData()->Radius))
      Owner()->SpellDamage(unit, SpellData(), percent, kSignalHit);
  }
};

// Five growing hits, 0.10 to 0.30 and 1.00 in sum, on the hostile units inside a box laid out from
// the caster, each with a chance to silence.
class Spell_Warrior_DarknessJudgment : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_DarknessJudgment";

 protected:
  void OnFire() override {
    const Sig signals[] = {Sig::Hit1, Sig::Hit2, Sig::Hit3, Sig::Hit4, Sig::Hit5};
    const float percents[] = {0.10f, 0.15f, 0.20f, 0.25f, 0.30f};
    // The share is copied into the lambda, as the local array is gone by the time the signal runs.
    // Both arrays are matched by index and must keep the same length as the loop count.
    for (int i = 0; i < 5; ++i) AddSignalAction(signals[i], [this, p = percents[i]] { Hit(p); });
  }
  void Hit(float percent) {
    GVirtualObject* caster = Owner();
    const DBC_Spell& row = *SpellData();
    const engine::Vector3 pos = caster->GetPos2D();
    // The box is rebuilt on each hit from the caster's position and facing at that moment, so it
    // follows a caster who turns. It lies on the ground plane, which is why x and z are passed and
    // y is left out.
    Util::BoundingOBBBox box(pos.x, pos.z, row.AreaWidth, row.AreaHeight,
                             Util::Utility::VectorToAngle(caster->GetForward()), Util::BoundingOBBBox::Pivot::Front);
    for (GVirtualObject* unit : caster->GetHostileUnitInOBB(box)) {
      caster->SpellDamage(unit, &row, percent, kSignalHit);
      GiveAura<Aura_Silent>(unit, caster, this, row.AuraChance01, row.AuraTime01);
    }
  }
};

// A hit with a possible knock-back, then a dash to the target and a second hit with a possible
// faint. The second hit has no signal of its own: Rush schedules it from the length of the dash.
class Spell_Warrior_MadThrust : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_MadThrust";
  // Sum of what the two AddSignalAction calls in OnFire return, in milliseconds. Rush uses it as
  // the base for the second hit and the end time, so OnFire has to run first.
  int32_t TotalTime = 0;

 protected:
  void OnFire() override {
    TotalTime = AddSignalAction(Sig::Hit1, [this] { Hit1(); });
    TotalTime += AddSignalAction(Sig::Rush, [this] { Rush(); });
  }
  void Hit1() {
    GVirtualObject* target = Target();
    if (!target) return;
    const DBC_Spell& row = *SpellData();
    Owner()->SpellDamage(target, &row, 2, kSignalHit);
    // The damage is already dealt here; a failed roll skips both the push and its aura.
    if (!target->ChanceAbnormal(row.AuraChance01)) return;
    target->KnockBack(Owner(), row.AuraSpeed01, row.AuraDistance01);
    // The aura's time is worked out from the same speed and distance as the push, so the two stay
    // matched when the row changes.
    GiveAura<Aura_KnockBack>(target, Owner(), this, row.AuraChance01,
                             CalcDuration(static_cast<float>(row.AuraSpeed01), row.AuraDistance01));
  }
  void Rush() {
    GVirtualObject* target = Target();
    if (!target) return;
    GVirtualObject* caster = Owner();
    const DBC_Spell& row = *SpellData();
    // The dash stops at attack range instead of on top of the target: a distance of 10 with a
    // range of 3 leaves 7 to cover. A target already within range gives 0, not a backward dash.
    const float dist = std::max(0.0f, caster->CalcDistance(target) - caster->GetAttackRange(target));
    const engine::Vector3 dir = (target->GetPos2D() - caster->GetPos2D()).normalized();
    caster->Rush(dir, row.MoveSpeed, dist);
    // Travel time in milliseconds: 7 units at speed 14 take 500. A speed of 0 in the row gives 0
    // and avoids the division.
    const int32_t c = row.MoveSpeed != 0.0f ? static_cast<int32_t>(dist * 1000.0f / row.MoveSpeed) : 0;
    // Added from within Rush because the travel time isn't known earlier. If the target is
    // missing, Rush returns before this and the second hit doesn't happen.
    AddAction(TotalTime + c, [this] { Hit2(); });
    // Leaves 1000 ms after the second hit before the spell ends; with a TotalTime of 800 and a
    // dash of 500 that is 2300.
    SetEndTime(c + TotalTime + 1000);
    // The end time is in milliseconds and the delay in seconds.
    caster->SetDeleyTime(static_cast<float>(EndTime()) / 1000.0f);
  }
  void Hit2() {
    GVirtualObject* target = Target();
    // The target can vanish during the dash, so it is looked up and checked again.
    if (!target) return;
    const DBC_Spell& row = *SpellData();
    Owner()->SpellDamage(target, &row, 2, kSignalHit);
    GiveAura<Aura_Faint>(target, Owner(), this, row.AuraChance02, row.AuraTime02);
  }
};

// Two hits of half the damage each; the second may also knock the target down.
class Spell_Warrior_RageSmash : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_RageSmash";
  static constexpr int32_t kKnockDownMillis = 4000;

 protected:
  void OnFire() override {
    AddSignalAction(Sig::Hit1, [this] { Hit1(0.5f); });
    AddSignalAction(Sig::Hit2, [this] { Hit2(0.5f); });
  }
  void Hit1(float percent) {
    if (GVirtualObject* target = Target()) Owner()->SpellDamage(target, SpellData(), percent, kSignalHit);
  }
  void Hit2(float percent) {
    GVirtualObject* target = Target();
    if (!target) return;
    const DBC_Spell& row = *SpellData();
    Owner()->SpellDamage(target, &row, percent, kSignalHit);
    // Only the knock-down and its aura depend on this roll; the second half of the damage has
    // landed either way.
    if (!target->ChanceAbnormal(row.AuraChance01)) return;
    target->KnockDown(Owner(), 2.0f * row.AuraDistance01, row.AuraDistance01, 3500);
    // The aura's time is the fixed 4000 ms above, not a time from the row, and outlasts the 3500
    // handed to KnockDown.
    GiveAura<Aura_KnockDown>(target, Owner(), this, row.AuraChance01, kKnockDownMillis);
  }
};

// Closes the gap to the target without dealing damage. Very short gaps are left to the ordinary
// move state.
class Spell_Warrior_Rush : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_Rush";
  static constexpr float kDashSpeed = 15.0f;

 protected:
  void OnFire() override { AddSignalAction(Sig::Rush, [this] { Rush(); }); }
  void Rush() {
    GVirtualObject* target = Target();
    GVirtualObject* caster = Owner();
    if (!target) return;
    // Stops where the next action can start: at the cast range of the spell waiting in ReadySpell,
    // or at attack range when none waits.
    const float range = caster->ReadySpell ? caster->ReadySpell->RawSpell()->CalcCastRange(target)
                                           : caster->GetAttackRange(target);
    const float dist = std::max(0.0f, caster->CalcDistance(target) - range);
    // Time comes from the distance rounded down to whole units, so a gap below 1 counts as 0 here.
    const int32_t t = CalcDuration(kDashSpeed, std::floor(dist));
    // No time to dash in: the caster walks on by state instead, and the early return keeps the
    // division by t below from meeting 0.
    if (t < 1) {
      caster->SetNextState(GVirtualObject::eState::MoveToTarget, true);
      return;
    }
    SetEndTime(t);
    // Uses the unrounded distance so that the dash covers it fully within t. With a gap of 6.6 and
    // t at 400 ms the speed is 16.5, a little above kDashSpeed.
    const float velocity = dist / (static_cast<float>(t) / 1000.0f);
    if (velocity > 0.0f) {
      caster->Rush(target, velocity, dist);
      caster->SetDeleyTime(static_cast<float>(t) / 1000.0f);
    }
  }
};

// Places a minion in front of the caster, towards the aimed point, and lets its periodic update
// deal area damage and faint until its duration runs out.
class Spell_Warrior_SharkBlade : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_SharkBlade";
  std::shared_ptr<Minion> m_Minion;

 protected:
  void OnFire() override { AddSignalAction(Sig::Hit1, [this] { Hit(); }); }
  void Hit() {
    GVirtualObject* caster = Owner();
    const DBC_Spell& row = *SpellData();
    const engine::Vector3 ground = caster->GetPos2D();
    // Height is set to 0 so that the direction lies flat on the ground.
    const engine::Vector3 dir = (engine::Vector3(TargetPos.x, 0.0f, TargetPos.z) - ground).normalized();
    // Starts at the edge of the caster's body, one BodyRadius along the aim.
    m_Minion = Minion::Create(row.MinionID, caster, ground + dir * caster->BodyRadius, 1, 1, 1);
    if (!m_Minion) return;
    const DBC_Spell* rowPtr = &row;
    // The spell owns the minion and the minion owns the handler, so a shared pointer in the lambda
    // would form a ring that keeps both alive.
    std::weak_ptr<Spell> self = weak_from_this();
    m_Minion->UpdateHandler = [rowPtr, self](Minion* blade) {
      // The spell may be gone while the blade still ticks. Damage needs just the row, and the aura
      // then receives a null spell. The row is held as a raw pointer and must outlive the blade.
      auto spell = self.lock();
      for (GVirtualObject* unit : blade->GetHostileUnitInRadius(rowPtr->Radius)) {
        blade->SpellDamage(unit, rowPtr, 1, HitFlags::Normal);
        GiveAura<Aura_Faint>(unit, blade->Master(), spell.get(), rowPtr->AuraChance01, rowPtr->AuraTime01);
      }
    };
    // The lifetime is the time needed to cover MoveDistance at MoveSpeed, both cut to whole
    // numbers first.
    const int32_t r = CalcDuration(std::trunc(row.MoveSpeed), std::trunc(row.MoveDistance));
    // Splits the path into stretches one hit diameter long, plus one: a distance of 12 with radius
    // 2 gives 12 / 4 + 1 = 4. With a lifetime of 1200 ms the blade then ticks every 300. A radius
    // of 0 gives one piece.
    const int32_t pieces = row.Radius != 0.0f ? static_cast<int32_t>(row.MoveDistance / (2.0f * row.Radius)) + 1 : 1;
    m_Minion->SetPeriodTick(pieces != 0 ? r / pieces : r);
    m_Minion->SetDuration(r);
  }
};

// One hit on the target with a chance to make it faint, both on the same signal.
class Spell_Warrior_ShieldBlow : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_ShieldBlow";

 protected:
  void OnFire() override { AddSignalAction(Sig::Hit1, [this] { Hit(); }); }
  void Hit() {
    GVirtualObject* target = Target();
    if (!target) return;
    const DBC_Spell& row = *SpellData();
    Owner()->SpellDamage(target, &row, 1, kSignalHit);
    GiveAura<Aura_Faint>(target, Owner(), this, row.AuraChance01, row.AuraTime01);
  }
};

// Puts a physical barrier on the caster; no target is looked up and no damage is dealt.
class Spell_Warrior_ShieldTactics : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_ShieldTactics";

 protected:
  void OnFire() override { AddSignalAction(Sig::Hit1, [this] { Hit(); }); }
  void Hit() {
    GVirtualObject* caster = Owner();
    const DBC_Spell& row = *SpellData();
    // The roll is made here because CreateAura below is given no chance value.
    if (!caster->ChanceAbnormal(row.AuraChance01)) return;
    caster->Auras.CreateAura(caster, this, row.AuraTime01, static_cast<int32_t>(row.AuraValue01),
                             std::make_shared<Aura_PhysicBarrier>());
  }
};

// Strikes the target for 0.3 and then 0.7 of the damage, and shares the damage dealt among allied
// players as healing.
class Spell_Warrior_StealBlow : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_StealBlow";
  static constexpr float kHealRadius = 50.0f;
  // Carries the first hit's damage over to Hit2. It stays 0 when the first signal found no target,
  // and the healing then comes from the second hit alone.
  int32_t Hp = 0;

 protected:
  void OnFire() override {
    AddSignalAction(Sig::Hit1, [this] { Hit(0.3f); });
    AddSignalAction(Sig::Hit2, [this] { Hit2(0.7f); });
  }
  void Hit(float percent) {
    if (GVirtualObject* target = Target()) Hp = Owner()->SpellDamage(target, SpellData(), percent, kSignalHit);
  }
  void Hit2(float percent) {
    GVirtualObject* target = Target();
    if (!target) return;
    Hp += Owner()->SpellDamage(target, SpellData(), percent, kSignalHit);
    const std::vector<GVirtualObject*> allies = Owner()->GetAlliedPlayerInRadius(kHealRadius);
    // Also guards the division below against a count of 0.
    if (allies.empty()) return;
    // Whole-number division drops the remainder: 30 + 70 dealt among 3 allies heals 33 each.
    Hp /= static_cast<int32_t>(allies.size());
    for (GVirtualObject* ally : allies) ally->Heal(Owner(), SpellId, Hp);
  }
};

// A dash along the aimed direction with six area hits spread over the spin, which are timed from
// the Rush signal rather than from signals of their own.
class Spell_Warrior_WheelWind : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Warrior_WheelWind";
  int32_t RushSignal = 0;
  float m_AnimationTime = 0.9f;
  int32_t m_HitCount = 6;

 protected:
  void OnFire() override { RushSignal = AddSignalAction(Sig::Rush, [this] { Rush(); }); }
  void Rush() {
    GVirtualObject* caster = Owner();
    const DBC_Spell& row = *SpellData();
    const engine::Vector3 pos = caster->GetPos();
    engine::Vector3 dir = TargetPos - pos;
    dir.y = 0.0f;
    dir = dir.normalized();
    // Time left from the signal to the spell's planned end. It must be read before SetEndTime
    // below replaces that end, or the dash speed would change.
    const int32_t span = EndTime() - RushSignal;
    // Speed that covers MoveDistance in that time: 6 units in 1500 ms give 4 per second. A span of
    // 0 gives speed 0 instead of a division by it.
    const float velocity = span != 0 ? row.MoveDistance * 1000.0f / static_cast<float>(span) : 0.0f;
    caster->Rush(dir, velocity, row.MoveDistance);
    // 900 ms over 6 hits gives a step of 150, so hits fall 150, 300 and so on up to 900 ms after
    // the signal.
    const int32_t step = static_cast<int32_t>(m_AnimationTime * 1000.0f) / m_HitCount;
    for (int32_t k = 1; k <= m_HitCount; ++k) AddAction(RushSignal + k * step, [this] { Damage(); });
    // Ends 1000 ms after the last hit, here 1900 ms after the signal.
    SetEndTime(RushSignal + step * m_HitCount + 1000);
    caster->SetDeleyTime(static_cast<float>(EndTime()) / 1000.0f);
  }
  void Damage() {
    const DBC_Spell& row = *SpellData();
    // Searches around the caster at each hit, so the area travels with the dash and the units
    // struck can differ from hit to hit.
    for (GVirtualObject* unit : Owner()->GetHostileUnitInRadius(row.Radius)) {
      Owner()->SpellDamage(unit, &row, m_HitCount, kSignalHit);
      GiveAura<Aura_Faint>(unit, Owner(), this, row.AuraChance01, row.AuraTime01);
    }
  }
};

}  // namespace Tutorial::Spells::Warrior

// Hands each script class above to the factory by type. The classes don't register themselves, so
// a new script needs its own line here.
void RegisterWarriorSpells(SpellFactory& factory) {
  using namespace Tutorial::Spells::Warrior;
  factory.AddSpell<Spell_Warrior_Hit1>();
  factory.AddSpell<Spell_Warrior_Hit2>();
  factory.AddSpell<Spell_Warrior_Hit3>();
  factory.AddSpell<Spell_Warrior_AmorBreak>();
  factory.AddSpell<Spell_Warrior_AtrocityVerve>();
  factory.AddSpell<Spell_Warrior_BloodShake>();
  factory.AddSpell<Spell_Warrior_MadThrust>();
  factory.AddSpell<Spell_Warrior_ShieldBlow>();
  factory.AddSpell<Spell_Warrior_ShieldTactics>();
  factory.AddSpell<Spell_Warrior_BlackFlameShield>();
  factory.AddSpell<Spell_Warrior_WheelWind>();
  factory.AddSpell<Spell_Warrior_StealBlow>();
  factory.AddSpell<Spell_Warrior_RageSmash>();
  factory.AddSpell<Spell_Warrior_DarknessJudgment>();
  factory.AddSpell<Spell_Warrior_SharkBlade>();
  factory.AddSpell<Spell_Warrior_Rush>();
}
