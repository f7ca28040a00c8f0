/*
 * Gathers several enemies over separate taps and answers with one list. Begin resets the list and
 * the count of choices left; each accepted tap outlines its unit and goes through TakeChoice,
 * which tells when the list is complete. If the clock runs out first, Update sends what there is,
 * or fills an empty list from the spell's default.
 */
#include "combat/battle/GGuide_EnemyTap_Multi.h"

#include <algorithm>

#include "combat/battle/GBattleControl.h"
#include "combat/battle/GGuide_EnemyTap.h"
#include "combat/battle/GHighlighter.h"
#include "core/GLog.h"
#include "engine/Random.h"
#include "masterdata/types/Type_BattleControl.h"
#include "masterdata/types/Type_BattleControlDefault.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"
#include "world/touch/GTouchCtrl.h"

GGuide_EnemyTap_Multi* GGuide_EnemyTap_Multi::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  InitVariable();
  StartClock(spell);
  m_MaxTarget = spell.MaxTarget;
  GBattleControl::Get()->OnCheckRadius(spell.BattelContorolRange, HighlightOption::Enemy);
  if (std::optional<eTouchType> type = GGuide_EnemyTap::EnemyTouchType())
    GTouchCtrl::Get()->Change(*type, {}, {}, {},
                              [this](engine::GameObject* obj, const engine::Vector3& pos) { OnEnemyMulti(obj, pos); });
  return this;
}

void GGuide_EnemyTap_Multi::InitVariable() { m_PickedObjList.clear(); }

void GGuide_EnemyTap_Multi::Update() {
  if (!IsTimeOut()) return;
  EndControl();
  if (m_PickedObjList.empty()) {
    switch (static_cast<Type_BattleControlDefault>(m_Info.BattleControlDefault)) {
      case Type_BattleControlDefault::CurrentTarget:
        // An id of 0 is kept out of the list, so without a current target an empty list is sent.
        if (const uint64_t id = CurrentTargetId()) m_PickedObjList.push_back(id);
        break;
      case Type_BattleControlDefault::RandomTarget: {
        // Avatar() cannot be null here, because IsTimeOut has just checked it in this same step.
        std::vector<GUnit*> alive = GObjectMgr::Get()->GetEnemys<GUnit>(Avatar());
        // The dead are removed before the draw, so each draw lands on a living enemy.
        std::erase_if(alive, [](GUnit* u) { return !u || u->GetHp() < 1; });
        // Nothing has been chosen on this path, so m_MaxTarget still holds the spell's full
        // number. A drawn enemy stays in the pool: with 2 alive and 3 targets, the list has 3
        // entries and at least one repeat. With nobody alive the loop does not run.
        for (int32_t i = 0; !alive.empty() && i < m_MaxTarget; ++i)
          m_PickedObjList.push_back(alive[engine::Random::Range(0, static_cast<int>(alive.size()))]->GetObjectID());
        break;
      }
      default:
        GLog::LogWarning("싱글적선택타입에 정의되어있지않은 BattleControlDefault타입입니다.");
        break;
    }
  }
  OnCardUseControlList(m_PickedObjList);
}

void GGuide_EnemyTap_Multi::OnEnemyMulti(engine::GameObject* pickedObj, const engine::Vector3&) {
  GUnit* unit = CheckTappedUnit(pickedObj, TapSide::Enemy, m_Info.BattelContorolRange);
  // Stops taps when no choice is left, which keeps the count from passing below 0 inside
  // TakeChoice.
  if (!unit || m_MaxTarget < 1) return;
  const uint64_t id = unit->GetObjectID();
  // The second argument is the place this choice would take, counted from 1: with two already in
  // the list it is 3.
  GBattleControl::Get()->SetSelectObject(id, static_cast<int32_t>(m_PickedObjList.size()) + 1);
  // With MultipleEnemyTab the same id may fill several places, and each repeat uses up one choice.
  const bool repeatable = m_Info.BattleControl == static_cast<int32_t>(Type_BattleControl::MultipleEnemyTab);
  if (!repeatable && std::find(m_PickedObjList.begin(), m_PickedObjList.end(), id) != m_PickedObjList.end()) return;
  GHighlighter::Begin(unit, kChosenColor);
  if (!TakeChoice(m_PickedObjList, m_MaxTarget, id, m_Info.BattleControl)) return;
  OnCardUseControlList(m_PickedObjList);
  EndControl();
}
