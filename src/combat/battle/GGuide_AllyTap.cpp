/*
 * Runs the choice of a single ally against the clock. Begin keeps a copy of the spell, starts the
 * clock and binds the tap; then either OnAllySingle sends the tapped unit's id or Update sends the
 * default, and both end the choice.
 */
#include "combat/battle/GGuide_AllyTap.h"

#include "combat/battle/GBattleControl.h"
#include "core/GLog.h"
#include "masterdata/types/Type_BattleControlDefault.h"
#include "world/avatar/GAvatar.h"
#include "world/touch/GTouchCtrl.h"

GGuide_AllyTap* GGuide_AllyTap::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  InitVariable();
  StartClock(spell);
  GBattleControl::Get()->OnCheckRadius(spell.BattelContorolRange, HighlightOption::Ally);
  // The callback holds a plain pointer to this guide, which must therefore outlive the binding.
  GTouchCtrl::Get()->Change(eTouchType::Player, {}, {}, {},
                            [this](engine::GameObject* obj, const engine::Vector3& pos) { OnAllySingle(obj, pos); });
  return this;
}

void GGuide_AllyTap::InitVariable() { m_PickedObjList.clear(); }

void GGuide_AllyTap::Update() {
  if (!IsTimeOut()) return;
  EndControl();
  // Stays 0 for a default other than Self, and that answer is still sent.
  uint64_t id = 0;
  if (m_Info.BattleControlDefault == static_cast<int32_t>(Type_BattleControlDefault::Self))
    id = Avatar()->GetObjectID();
  else
    GLog::LogWarning("싱글동맹선택타입에 정의되어있지않은 BattleControlDefault타입입니다.");
  OnCardUseControlTargetID(id);
}

void GGuide_AllyTap::OnAllySingle(engine::GameObject* pickedObj, const engine::Vector3&) {
  GUnit* unit = CheckTappedUnit(pickedObj, TapSide::Ally, m_Info.BattelContorolRange);
  // A refused tap changes nothing here: the clock runs on and another tap may follow.
  if (!unit) return;
  OnCardUseControlTargetID(unit->GetObjectID());
  EndControl();
}
