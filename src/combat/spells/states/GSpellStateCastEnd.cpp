/*
 * Plays the closing clip if the spell has one, then holds the phase, since Update never changes
 * the state.
 */
#include "combat/spells/states/GSpellStateCastEnd.h"

#include "combat/spells/GSpellData.h"

void GSpellStateCastEnd::OnBegin(const std::any& /*customData*/) {
  GSpellData* spell = GetSpellData();
  if (spell && spell->HasAnimation(eSpellState::CastEnd)) ChangeMotion(eSpellState::CastEnd, false, {});
  ReportBegin();
}

void GSpellStateCastEnd::Update() {}
