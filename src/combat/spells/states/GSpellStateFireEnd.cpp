/*
 * Plays the FireEnd clip unlooped and then reports the whole spell state run as complete, rather
 * than changing to another state. Without a playable clip, the next Update reports it.
 */
#include "combat/spells/states/GSpellStateFireEnd.h"

#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellStateCtrl.h"

void GSpellStateFireEnd::OnBegin(const std::any& /*customData*/) {
  GSpellData* spell = GetSpellData();
  m_isComplete = true;
  if (spell && spell->HasAnimation(eSpellState::FireEnd))
    m_isComplete = !ChangeMotion(eSpellState::FireEnd, false, MarkComplete(m_isComplete));
  ReportBegin();
}

void GSpellStateFireEnd::Update() {
  if (m_isComplete) SpellStateCtrl()->OnSpellStateComplete();
}
