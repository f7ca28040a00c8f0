/*
 * Answers a card with the id of one tapped minion, or with a fallback id when the clock runs out.
 * Begin highlights the minions in range and installs the tap callback. OnSummonSingle finishes on
 * the first tap that passes CheckTappedUnit; Update finishes on time-out.
 */
#include "combat/battle/GGuide_SummonTap.h"

#include "combat/battle/GBattleControl.h"
#include "combat/battle/GHighlighter.h"
#include "core/GLog.h"
#include "masterdata/types/Type_BattleControlDefault.h"
#include "world/objects/GUnit.h"
#include "world/touch/GTouchCtrl.h"

GGuide_SummonTap* GGuide_SummonTap::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  InitVariable();
  StartClock(spell);
  GBattleControl::Get()->OnCheckRadius(spell.BattelContorolRange, HighlightOption::Summoner);
  GTouchCtrl::Get()->Change(eTouchType::Minion, {}, {}, {},
                            [this](engine::GameObject* obj, const engine::Vector3& pos) { OnSummonSingle(obj, pos); });
  return this;
}

void GGuide_SummonTap::InitVariable() { m_PickedObjList.clear(); }

void GGuide_SummonTap::Update() {
  if (!IsTimeOut()) return;
  EndControl();
  // The id stays 0 when the default is not RandomSummon, and it is still handed to SendTargetId
  // after the warning.
  uint64_t id = 0;
  if (m_Info.BattleControlDefault == static_cast<int32_t>(Type_BattleControlDefault::RandomSummon))
    id = RandomMinionId();
  else
    GLog::LogWarning("싱글소환수선택타입에 정의되어있지않은 BattleControlDefault타입입니다.");
  OnCardUseControlTargetID(id);
}

void GGuide_SummonTap::OnSummonSingle(engine::GameObject* pickedObj, const engine::Vector3&) {
  GUnit* unit = CheckTappedUnit(pickedObj, TapSide::Summon, m_Info.BattelContorolRange);
  if (!unit) return;
  GHighlighter::Begin(unit, kChosenColor);
  OnCardUseControlTargetID(unit->GetObjectID());
  EndControl();
}
