/*
 * Runs the choice of a single enemy against the clock, with the touch type taken from the current
 * game mode. Begin starts the clock, shows the range and binds the tap; OnEnemySingle answers with
 * the tapped unit, while Update works out a default when the time is up. EnemyTouchType is static
 * because the multi-target guide asks it as well.
 */
#include "combat/battle/GGuide_EnemyTap.h"

#include "combat/battle/GBattleControl.h"
#include "combat/battle/GHighlighter.h"
#include "core/GLog.h"
#include "masterdata/types/Type_BattleControlDefault.h"
#include "startup/GMainModeMgr.h"
#include "world/objects/GUnit.h"
#include "world/touch/GTouchCtrl.h"

std::optional<eTouchType> GGuide_EnemyTap::EnemyTouchType() {
  if (!GMainModeMgr::IsSafe()) return std::nullopt;
  switch (GMainModeMgr::Get()->GetCurrentMode()) {
    case eModeType::BattleField:
    case eModeType::RaidField:
    case eModeType::TrainField:
    case eModeType::WeekdayField:
      return eTouchType::Monster;
    case eModeType::PVPField:
    case eModeType::ArenaField:
      return eTouchType::Player;
    default:
      return std::nullopt;
  }
}

GGuide_EnemyTap* GGuide_EnemyTap::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  InitVariable();
  StartClock(spell);
  GBattleControl::Get()->OnCheckRadius(spell.BattelContorolRange, HighlightOption::Enemy);
  // Where the mode gives no type, no tap is bound here, so the answer can only come from the
  // clock.
  if (std::optional<eTouchType> type = EnemyTouchType())
    GTouchCtrl::Get()->Change(*type, {}, {}, {},
                              [this](engine::GameObject* obj, const engine::Vector3& pos) { OnEnemySingle(obj, pos); });
  return this;
}

void GGuide_EnemyTap::InitVariable() { m_PickedObjList.clear(); }

void GGuide_EnemyTap::Update() {
  if (!IsTimeOut()) return;
  EndControl();
  uint64_t id = 0;
  switch (static_cast<Type_BattleControlDefault>(m_Info.BattleControlDefault)) {
    case Type_BattleControlDefault::CurrentTarget:
      // Gives 0 when there is no current target; no other enemy is sought in its place.
      id = CurrentTargetId();
      break;
    case Type_BattleControlDefault::RandomTarget:
      id = RandomEnemyId();
      break;
    default:
      GLog::LogWarning("싱글적선택타입에 정의되어있지않은 BattleControlDefault타입입니다.");
      break;
  }
  // The answer goes out in each case, with 0 when the default named no unit.
  OnCardUseControlTargetID(id);
}

void GGuide_EnemyTap::OnEnemySingle(engine::GameObject* pickedObj, const engine::Vector3&) {
  GUnit* unit = CheckTappedUnit(pickedObj, TapSide::Enemy, m_Info.BattelContorolRange);
  // Nothing has been sent or outlined at this point, so a refused tap leaves the choice open for
  // another.
  if (!unit) return;
  GHighlighter::Begin(unit, kChosenColor);
  OnCardUseControlTargetID(unit->GetObjectID());
  EndControl();
}
