#pragma once
// What the spell scripts of the battle tutorial share: the signal names, the
// aura helper and the search of the units in front of a caster.

#include <memory>
#include <vector>

#include "masterdata/tables/DBC_Spell.h"
#include "tutorial/simulation/GVirtualObject.h"
#include "tutorial/simulation/Spell.h"
#include "tutorial/simulation/SpellAura.h"

namespace Tutorial::Spells::Script {

using Sig = Type_SignalEvent;
inline constexpr HitFlags kSignalHit = HitFlags::SignalHit;

// Gives `victim` an aura of `duration` ms (count 1) when its abnormal-state
// chance succeeds.
template <class Aura, class... A>
void GiveAura(GVirtualObject* victim, GVirtualObject* caster, Spell* spell, int32_t chance, int32_t duration,
              A&&... args) {
  if (!victim || !victim->ChanceAbnormal(chance)) return;
  victim->Auras.CreateAura(caster, spell, duration, 1, std::make_shared<Aura>(std::forward<A>(args)...));
}

// The spell's target, then every hostile within Radius + 7 that stands in
// front of the caster and within its attack range + 1; each unit once.
std::vector<GVirtualObject*> FrontSet(Spell& spell);

}  // namespace Tutorial::Spells::Script
