/*
 * Reports the state's begin, then opens the result window with what BattleResultOf reads from the
 * change's data.
 */
#include "combat/battle/GBattleFieldStateFinish.h"

#include "combat/GCombatWindows.h"
#include "masterdata/types/Type_Field.h"

void GBattleFieldStateFinish::OnBegin(const std::any& customData) {
  ReportBegin();
  GCombatWindows::Get().ShowBattleResult(Type_Field::BattleField, BattleResultOf(customData));
}
