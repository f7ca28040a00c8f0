/*
 * Gathers the ids of different minions, one per tap, and sends them as one list. Begin sets the
 * count of open choices and installs the tap callback. OnSummonMulti adds to the list through
 * TakeChoice until that reports the choice complete, while Update sends what is there on time-out.
 */
#include "combat/battle/GGuide_SummonTap_Multi.h"

#include <algorithm>

#include "combat/battle/GBattleControl.h"
#include "combat/battle/GHighlighter.h"
#include "core/GLog.h"
#include "masterdata/types/Type_BattleControlDefault.h"
#include "world/objects/GUnit.h"
#include "world/touch/GTouchCtrl.h"

GGuide_SummonTap_Multi* GGuide_SummonTap_Multi::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  InitVariable();
  StartClock(spell);
  m_MaxTarget = spell.MaxTarget;
  GBattleControl::Get()->OnCheckRadius(spell.BattelContorolRange, HighlightOption::Summoner);
  GTouchCtrl::Get()->Change(eTouchType::Minion, {}, {}, {},
                            [this](engine::GameObject* obj, const engine::Vector3& pos) { OnSummonMulti(obj, pos); });
  return this;
}

void GGuide_SummonTap_Multi::InitVariable() { m_PickedObjList.clear(); }

void GGuide_SummonTap_Multi::Update() {
  if (!IsTimeOut()) return;
  EndControl();
  if (m_PickedObjList.empty()) {
    if (m_Info.BattleControlDefault == static_cast<int32_t>(Type_BattleControlDefault::RandomSummon)) {
      // A zero id counts as no minion and stays out of the list, so the list handed on can be
      // empty.
      if (const uint64_t id = RandomMinionId()) m_PickedObjList.push_back(id);
    } else {
      GLog::LogWarning("다중소환수선택타입에 정의되어있지않은 BattleControlDefault타입입니다.");
    }
  }
  OnCardUseControlList(m_PickedObjList);
}

void GGuide_SummonTap_Multi::OnSummonMulti(engine::GameObject* pickedObj, const engine::Vector3&) {
  GUnit* unit = CheckTappedUnit(pickedObj, TapSide::Summon, m_Info.BattelContorolRange);
  if (!unit || m_MaxTarget < 1) return;
  const uint64_t id = unit->GetObjectID();
  // A repeated tap on a chosen minion ends here, before TakeChoice sees it, so no id is listed
  // twice.
  if (std::find(m_PickedObjList.begin(), m_PickedObjList.end(), id) != m_PickedObjList.end()) return;
  GHighlighter::Begin(unit, kChosenColor);
  if (!TakeChoice(m_PickedObjList, m_MaxTarget, id, m_Info.BattleControl)) return;
  OnCardUseControlList(m_PickedObjList);
  EndControl();
}
