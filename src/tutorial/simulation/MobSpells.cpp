// The monsters' spell scripts of the battle tutorial: hits on the unit target
// split over their signals, a half circle in front, a summon and a missile.

#include "tutorial/simulation/Minion.h"
#include "tutorial/simulation/SpellFactory.h"
#include "tutorial/simulation/SpellScriptSupport.h"

namespace Tutorial::Spells::Mobs {

using namespace Tutorial::Spells::Script;

// The unit target takes an equal share of the row's damage at each signal.
template <int Divide>
class TargetHits : public Spell {
 protected:
  // Divide sets how many signals are used, counted from the front of the list, and is also the
  // divisor given to the damage call: with Divide 2 the target takes a half at Hit1 and a half at
  // Hit2. It must not exceed 4, the length of the array.
  void OnFire() override {
    const Sig signals[] = {Sig::Hit1, Sig::Hit2, Sig::Hit3, Sig::Hit4};
    for (int i = 0; i < Divide; ++i) AddSignalAction(signals[i], [this] { Hit(); });
  }
  void Hit() {
    // The target is looked up again at each signal, so the remaining hits are skipped once its
    // handle has expired.
    if (GVirtualObject* target = Target()) Owner()->SpellDamage(target, SpellData(), Divide, kSignalHit);
  }
};

class Spell_Mob_Hit1 : public TargetHits<1> {
 public:
  static constexpr const char* SpellScriptId = "Mob_Hit1";
};
class Spell_Mob_Hit2 : public TargetHits<2> {
 public:
  static constexpr const char* SpellScriptId = "Mob_Hit2";
};
class Spell_Mob_Hit4 : public TargetHits<4> {
 public:
  static constexpr const char* SpellScriptId = "Mob_Hit4";
};

class Spell_Mob_HalfCircle_Hit3 : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Mob_HalfCircle_Hit3";

 protected:
  void OnFire() override {
    for (Sig s : {Sig::Hit1, Sig::Hit2, Sig::Hit3}) AddSignalAction(s, [this] { Hit(); });
  }
  void Hit() {
    GVirtualObject* caster = Owner();
    // The search runs anew at each signal, so a unit that steps into the half circle after Hit1 is
    // still struck at Hit2 and Hit3. The divisor 3 has to match the number of signals in OnFire.
    for (GVirtualObject* unit : caster->GetHostileUnitInRadius(SpellData()->Radius))
      if (caster->IsInFront(unit)) caster->SpellDamage(unit, SpellData(), 3, kSignalHit);
  }
};

class Spell_Mob_Hit1_Summon : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Mob_Hit1_Summon";
  static constexpr int32_t kTickMillis = 1000;

 protected:
  void OnFire() override { AddSignalAction(Sig::Hit1, [this] { Hit(); }); }
  void Hit() {
    GVirtualObject* caster = Owner();
    const DBC_Spell* row = SpellData();
    std::shared_ptr<Minion> minion =
        Minion::Create(row->MinionID, caster, caster->GetPos(), row->Radius, row->Radius, row->Radius);
    if (!minion) return;
    minion->SetForward(caster->GetForward());
    // The handler captures the row and not the spell, so it does not depend on the spell still
    // existing when the minion ticks. The minion itself is the centre of the search and the dealer
    // of the damage.
    minion->UpdateHandler = [row](Minion* summoned) {
      for (GVirtualObject* unit : summoned->GetHostileUnitInRadius(row->Radius))
        summoned->SpellDamage(unit, row, 1, kSignalHit);
    };
    minion->SetPeriodTick(kTickMillis);
    minion->SetDuration(row->SummonTime);
  }
};

class Spell_Mob_Ranged_Hit1 : public Spell {
 public:
  static constexpr const char* SpellScriptId = "Mob_Ranged_Hit1";

 protected:
  void OnFire() override {
    if (!Target()) return;
    AddSignalAction(Sig::Hit1, [this] {
      // A target lost before Hit1 makes AddRangedDamage return without scheduling anything; one
      // lost after that reaches Hit as null.
      AddRangedDamage(Target(), SpellData()->MissileSpeed, [this](GVirtualObject* victim) { Hit(victim); }, 0);
    });
  }
  void Hit(GVirtualObject* victim) {
    if (victim) Owner()->SpellDamage(victim, SpellData(), 1, kSignalHit);
  }
};

}  // namespace Tutorial::Spells::Mobs

// A script must be listed here to be castable, because CreateSpell answers null for an id without
// an entry.
void RegisterMobSpells(SpellFactory& factory) {
  using namespace Tutorial::Spells::Mobs;
  factory.AddSpell<Spell_Mob_Hit1>();
  factory.AddSpell<Spell_Mob_Hit2>();
  factory.AddSpell<Spell_Mob_Hit4>();
  factory.AddSpell<Spell_Mob_Hit1_Summon>();
  factory.AddSpell<Spell_Mob_Ranged_Hit1>();
  factory.AddSpell<Spell_Mob_HalfCircle_Hit3>();
}
