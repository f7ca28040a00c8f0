#include "combat/spells/states/GSpellStateBase.h"

#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellStateCtrl.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Spell.h"
#include "world/objects/GUnit.h"

GSpellStateCtrl* GSpellStateBase::SpellStateCtrl() const { return GetStateCtrl<GSpellStateCtrl>(); }

GUnit* GSpellStateBase::GetUnit() const {
  GSpellStateCtrl* ctrl = SpellStateCtrl();
  return ctrl ? ctrl->GetUnit() : nullptr;
}

GSpellData* GSpellStateBase::GetSpellData() const {
  GSpellStateCtrl* ctrl = SpellStateCtrl();
  return ctrl ? ctrl->GetSpellData() : nullptr;
}

const DBC_Spell* GSpellStateBase::GetSpellTable() const {
  GSpellData* spell = GetSpellData();
  if (!spell) {
    GLog::LogWarning("GetSpellData() is null");
    return nullptr;
  }
  return spell->GetSpellTable();
}

void GSpellStateBase::CheckMoveStop() {
  const DBC_Spell* row = GetSpellTable();
  if (!row) {
    GLog::LogWarning("GetSpellTable() is null");
    return;
  }
  GUnit* unit = GetUnit();
  if (row->SpellUseStop && unit && unit->IsMove()) unit->MoveStop(unit->GetPos(), true);
}

bool GSpellStateBase::ChangeMotion(eSpellState state, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd) {
  GSpellData* spell = GetSpellData();
  GUnit* unit = GetUnit();
  if (!spell || !unit) return false;
  GAnimPlayInfo info(spell->GetAnimName(state), isLoop, std::move(onAnimationEnd));
  info.m_ForceRestart = false;
  return unit->ChangeAnimation(info);
}

GAnimPlayInfo::OnAnimationEnd GSpellStateBase::MarkComplete(bool& flag) {
  // The clip may end after this state is gone (the machine cleared): the flag
  // is written only while the state lives. Whether the clip was cut short
  // does not matter: the phase is over either way.
  return [alive = std::weak_ptr<bool>(m_Alive), &flag](bool /*isSkip*/) {
    if (alive.lock()) flag = true;
  };
}
