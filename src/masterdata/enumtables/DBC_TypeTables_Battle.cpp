// The ability, damage, aura and battle control enumeration tables.

#include "masterdata/enumtables/DBC_Type_Ability.h"
#include "masterdata/enumtables/DBC_Type_Dmg.h"
#include "masterdata/enumtables/DBC_Type_AssassinDmg.h"
#include "masterdata/enumtables/DBC_Type_Aura.h"
#include "masterdata/enumtables/DBC_Type_AuraDetail.h"
#include "masterdata/enumtables/DBC_Type_AuraUnique.h"
#include "masterdata/enumtables/DBC_Type_AuraShader.h"
#include "masterdata/enumtables/DBC_Type_BattleControl.h"
#include "masterdata/enumtables/DBC_Type_BattleControlDefault.h"
#include "masterdata/enumtables/DBC_Type_EffectTarget.h"
#include "core/HexColor.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_Ability)
DBC_DEFINE_TABLE(DBC_Type_Dmg)
DBC_DEFINE_TABLE(DBC_Type_AssassinDmg)
DBC_DEFINE_TABLE(DBC_Type_Aura)
DBC_DEFINE_TABLE(DBC_Type_AuraDetail)
DBC_DEFINE_TABLE(DBC_Type_AuraUnique)
DBC_DEFINE_TABLE(DBC_Type_AuraShader)
DBC_DEFINE_TABLE(DBC_Type_BattleControl)
DBC_DEFINE_TABLE(DBC_Type_BattleControlDefault)
DBC_DEFINE_TABLE(DBC_Type_EffectTarget)

engine::Color DBC_Type_AuraShader::GetShaderColor() const {
  if (auto color = ParseHexColor(ShaderColor)) return *color;
  return engine::Color::white();
}

std::optional<engine::Color> DBC_Type_BattleControl::GetRefColor() const {
  if (auto color = ParseHexColor(Ref_Color)) return engine::Color(*color);
  return std::nullopt;
}
