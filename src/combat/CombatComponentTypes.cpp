#include "combat/CombatComponentTypes.h"

#include "combat/GBattleConst.h"
#include "engine/ObjectTemplate.h"
#include "engine/TemplateFields.h"

void RegisterCombatComponentTypes() {
  engine::RegisterComponent<GBattleConst>("GBattleConst");
}
