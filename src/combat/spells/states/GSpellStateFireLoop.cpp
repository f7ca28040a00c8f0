/*
 * Holds the spell in its looping fire clip. Update leaves for FireEnd only when OnBegin could not
 * start that clip.
 */
#include "combat/spells/states/GSpellStateFireLoop.h"

#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellStateCtrl.h"

void GSpellStateFireLoop::OnBegin(const std::any& /*customData*/) {
  GSpellData* spell = GetSpellData();
  m_isComplete = false;
  // The looped clip gets an empty callback, so once it runs nothing here sets the flag.
  if (!spell || !spell->HasAnimation(eSpellState::FireLoop) || !ChangeMotion(eSpellState::FireLoop, true, {}))
    m_isComplete = true;
  ReportBegin();
}

void GSpellStateFireLoop::Update() {
  if (m_isComplete) SpellStateCtrl()->Change(eSpellState::FireEnd);
}
