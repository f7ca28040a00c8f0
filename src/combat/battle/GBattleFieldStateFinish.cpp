#include "combat/battle/GBattleFieldStateFinish.h"

#include "core/GSeams.h"
#include "masterdata/types/Type_Field.h"

void GBattleFieldStateFinish::OnBegin(const std::any& customData) {
  ReportBegin();
  GSeams::Windows().ShowWindow("GUIWindowBattleResultMain", ObjectArray{Type_Field::BattleField, customData});
}
