/*
 * Ties combat component classes to the name strings that templates use for them, in one function
 * that takes no input and keeps no state here.
 */
#include "combat/CombatComponentTypes.h"

#include "combat/GBattleConst.h"
#include "combat/battle/GBattleControl.h"
#include "combat/battle/GBattleGUide_EffectBase.h"
#include "combat/battle/GGuideColorChanger.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/ObjectTemplate.h"
#include "engine/TemplateFields.h"

void RegisterCombatComponentTypes() {
  engine::RegisterComponent<GBattleConst>("GBattleConst");
  engine::RegisterComponent<GBattleGUide_EffectBase>("GBattleGUide_EffectBase");
  // Base takes the parent's registered string, whose capitals (GUide) differ from those in the two
  // derived names.
  engine::RegisterComponent<GBattleGuide_Effect>("GBattleGuide_Effect").Base("GBattleGUide_EffectBase");
  engine::RegisterComponent<GBattleGuide_RushEffect>("GBattleGuide_RushEffect").Base("GBattleGUide_EffectBase");
  engine::RegisterComponent<GGuideColorChanger>("GGuideColorChanger");
  engine::RegisterComponent<GBattleControl>("GBattleControl");
}
