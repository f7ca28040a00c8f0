/*
 * Gathers several allies over separate taps and answers with one list. The list grows while
 * m_MaxTarget counts down the choices left, and Begin sets both anew. The choice ends with the tap
 * that brings the count to 0 or with the clock, whichever comes first.
 */
#include "combat/battle/GGuide_AllyTap_Multi.h"

#include <algorithm>

#include "combat/battle/GBattleControl.h"
#include "core/GLog.h"
#include "masterdata/types/Type_BattleControlDefault.h"
#include "world/avatar/GAvatar.h"
#include "world/touch/GTouchCtrl.h"

GGuide_AllyTap_Multi* GGuide_AllyTap_Multi::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  InitVariable();
  StartClock(spell);
  m_MaxTarget = spell.MaxTarget;
  GBattleControl::Get()->OnCheckRadius(spell.BattelContorolRange, HighlightOption::Ally);
  GTouchCtrl::Get()->Change(eTouchType::Player, {}, {}, {},
                            [this](engine::GameObject* obj, const engine::Vector3& pos) { OnAllyMulti(obj, pos); });
  return this;
}

void GGuide_AllyTap_Multi::InitVariable() { m_PickedObjList.clear(); }

void GGuide_AllyTap_Multi::Update() {
  if (!IsTimeOut()) return;
  EndControl();
  // Choices already made take precedence over the default: with 2 of 3 allies tapped, those 2 are
  // sent. With none tapped and a default other than Self, the list goes out empty.
  if (m_PickedObjList.empty()) {
    if (m_Info.BattleControlDefault == static_cast<int32_t>(Type_BattleControlDefault::Self))
      m_PickedObjList.push_back(Avatar()->GetObjectID());
    else
      GLog::LogWarning("싱글동맹선택타입에 정의되어있지않은 BattleControlDefault타입입니다.");
  }
  OnCardUseControlList(m_PickedObjList);
}

void GGuide_AllyTap_Multi::OnAllyMulti(engine::GameObject* pickedObj, const engine::Vector3&) {
  GUnit* unit = CheckTappedUnit(pickedObj, TapSide::Ally, m_Info.BattelContorolRange);
  // A count below 1 leaves nothing to choose, and TakeChoice needs at least 1 to reach its end at
  // exactly 0.
  if (!unit || m_MaxTarget < 1) return;
  const uint64_t id = unit->GetObjectID();
  if (std::find(m_PickedObjList.begin(), m_PickedObjList.end(), id) != m_PickedObjList.end()) return;
  if (!TakeChoice(m_PickedObjList, m_MaxTarget, id, m_Info.BattleControl)) return;
  OnCardUseControlList(m_PickedObjList);
  EndControl();
}
