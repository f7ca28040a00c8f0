/*
 * Runs the one-shot work of a cast's beginning in OnBegin, then lets Update poll m_isComplete and
 * hand over to CastLoop. The flag is the only state the two share: it is true at once when no clip
 * plays, otherwise the clip's completion callback is given it to set. Unit and spell are tested
 * separately, so the state still moves on when either is absent.
 */
#include "combat/spells/states/GSpellStateCastStart.h"

#include "cards/hand/GHandWindows.h"
#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellStateCtrl.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "masterdata/enumtables/DBC_Type_SpellCastingCondition.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/types/Type_SpellCastingCondition.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "presentation/effects/Type_FontAnimation.h"
#include "world/monsters/GMonster.h"

void GSpellStateCastStart::OnBegin(const std::any& /*customData*/) {
  CheckMoveStop();
  GUnit* unit = GetUnit();
  GSpellData* spell = GetSpellData();
  const DBC_Spell* row = spell ? spell->GetSpellTable() : nullptr;
  if (unit && spell && spell->GetCastInfo()) {
    // The unit gets the cast info before it is turned, and both need that info: TargetPos is read
    // from it.
    unit->OnSpellCast(*spell->GetCastInfo());
    if (row && row->CastingLookAt) unit->LookAtTarget(static_cast<engine::Vector3>(spell->GetCastInfo()->TargetPos));
  }
  // Complete is the default, so a spell without data, without this clip or whose ChangeMotion
  // fails goes to the loop on the next Update instead of waiting for a callback.
  m_isComplete = true;
  if (spell && spell->HasAnimation(eSpellState::CastStart))
    m_isComplete = !ChangeMotion(eSpellState::CastStart, false, MarkComplete(m_isComplete));
  if (unit && unit->IsAvatar()) GHandWindows::Get().OnCastingStart();
  if (unit && unit->IsMonster()) ShowText(static_cast<GMonster*>(unit), row);
  ReportBegin();
}

void GSpellStateCastStart::Update() {
  if (m_isComplete) SpellStateCtrl()->Change(eSpellState::CastLoop);
}

void GSpellStateCastStart::ShowText(GMonster* monster, const DBC_Spell* row) {
  // OnBegin may pass a null row. A condition of 0 means the spell has no text, so it leaves
  // silently, while an unknown id below is logged.
  if (!row || row->SpellCastingCondition == 0 || !monster->IsShowSpellCastingText()) return;
  const auto* condition = DBC_Type_SpellCastingCondition::GetById(row->SpellCastingCondition);
  if (!condition) {
    GLog::LogWarning("find DBC_Type_SpellCastingCondition fail. {0}", row->SpellCastingCondition);
    return;
  }
  Type_FontAnimation kind;
  // Two conditions have a text style; the rest return here, so kind is set whenever Show is
  // reached.
  switch (static_cast<Type_SpellCastingCondition>(row->SpellCastingCondition)) {
    case Type_SpellCastingCondition::AttackReady: kind = Type_FontAnimation::PrepareAttack; break;
    case Type_SpellCastingCondition::DefenseReady: kind = Type_FontAnimation::PrepareDefence; break;
    default: GLog::LogWarning("not support type. {0}", row->SpellCastingCondition); return;
  }
  if (GFontAnimationMgr* texts = GFontAnimationMgr::Get())
    texts->Show(kind, monster, monster->GetSocketObj(Type_Socket::Chest), condition->Name());
}
