/*
 * Runs the duel's count-down clock and renames the opponent's frame on command. Command lets the
 * shared battle handling go first and then treats ChangeOppositeData itself, looking the frame up
 * in UnitData on each call.
 */
#include "ui/hud/battle/GUIHUD_BattleFieldPvP.h"

#include "core/GLog.h"
#include "engine/tween/Tweens.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GHudValue.h"
#include "ui/hud/GUIClock.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"

void GUIHUD_BattleFieldPvP::ClockBegin() {
  if (GUIClock* clock = m_Timer.Get()) clock->TimerStart(GHUDMgr::Get()->CurModeInitTime(), -0.00001f);
}

void GUIHUD_BattleFieldPvP::ClockEnd() {
  if (GUIClock* clock = m_Timer.Get()) clock->TimerStop();
}

void GUIHUD_BattleFieldPvP::Command(GUIHUD_Command type, const std::any& data) {
  GUIHUD_BattleBase::Command(type, data);
  if (type == GUIHUD_Command::ChangeOppositeData) ChangeOppositeData(data);
}

void GUIHUD_BattleFieldPvP::RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                                       std::function<void()> registCallBack) {
  GUIHUD_BattleBase::RegisterUI(unit, type, isChange, std::move(registCallBack));
}

void GUIHUD_BattleFieldPvP::ChangeOppositeData(const std::any& data) {
  // The frame exists only once an opponent has been registered; before that the name is dropped
  // with a warning and is not kept for later.
  GUIHUD_Unit* frame = UnitData ? UnitData->FindFirstByType(GUIHUD_Unit::eType::Battle_PlayerEnemy) : nullptr;
  if (!frame) {
    GLog::LogWarning("Finding Opposite player is Failed");
    return;
  }
  // OnChangeName takes a pointer, so the text is held in a local that outlives the call.
  const std::string name = GHudValue::ToText(data);
  frame->OnChangeName(&name);
}

void GUIHUD_BattleFieldPvP::onClose() {
  GUIHUD_BattleBase::onClose();
  for (const auto* group : {&m_AvatarHUD, &m_EnemyHUD})
    if (engine::GameObject* go = group->Get()) engine::Tweens::Kill(go->transform(), false);
}
