/*
 * Starts the firing phase: OnBegin tells the unit, turns it, then starts the clip or shoots
 * directly, and Update changes to FireLoop once m_isComplete is set. The shot has two sources, the
 * clip's signal or the direct call, and the branch on HasAnimation picks one.
 */
#include "combat/spells/states/GSpellStateFireStart.h"

#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellResHelper.h"
#include "combat/spells/GSpellStateCtrl.h"
#include "masterdata/tables/DBC_Spell.h"
#include "presentation/signals/GSEvent_Shoot.h"
#include "world/objects/GUnit.h"

void GSpellStateFireStart::OnBegin(const std::any& /*customData*/) {
  CheckMoveStop();
  GUnit* unit = GetUnit();
  GSpellData* spell = GetSpellData();
  // Without spell data there is nothing to fire, yet the beginning is still reported and the state
  // passes on.
  if (!spell) {
    m_isComplete = true;
    ReportBegin();
    return;
  }
  if (unit && spell->GetFireInfo()) unit->OnSpellFire(*spell->GetFireInfo());
  if (spell->HasAnimation(eSpellState::FireStart)) {
    const DBC_Spell* row = spell->GetSpellTable();
    if (unit && row && row->FireLookAt) {
      // A GroundTab spell faces its destination point; others face their main target, which may be
      // null even after HasTarget.
      if (spell->GetBattleControl() == Type_BattleControl::GroundTab)
        unit->LookAtTarget(spell->GetDestPos());
      else if (spell->HasTarget())
        if (GUnit* target = spell->GetMainTargetObj()) unit->LookAtTarget(target);
    }
    m_isComplete = !ChangeMotion(eSpellState::FireStart, false, MarkComplete(m_isComplete));
  } else {
    // No clip, so no shoot signal will come: the spell shoots now.
    m_isComplete = true;
    spell->Shot(static_cast<int32_t>(GSEvent_Shoot::eType::Hit1));
  }
  GSpellResHelper::PlayFireRes(spell->GetSpellID(), unit);
  ReportBegin();
}

void GSpellStateFireStart::Update() {
  if (m_isComplete) SpellStateCtrl()->Change(eSpellState::FireLoop);
}
