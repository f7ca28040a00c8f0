#pragma once
// Rows of the table "Spell_Aura": the buffs, debuffs and crowd controls the
// server puts on units, by the id its aura messages carry; the ConnectingAura
// columns of spells point here. AuraType (Type_Aura) picks the unit-side aura,
// AuraUniqueType FrostBlade makes it the frost-blade aura whatever its type; the
// one-shot, loop and end effects play at their sockets (Type_Socket "pos"
// columns), following them when "Chase" is set.

#include "masterdata/store/DBC_Base.h"

#define DBC_Spell_Aura_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                        \
  COL(std::string, AuraDevName)           \
  LANG(AuraName)                          \
  COL(bool, OpenFieldAura)                \
  COL(int32_t, AuraType)                  \
  COL(int32_t, AuraDetail)                \
  COL(int32_t, GroupID)                   \
  COL(int32_t, AuraUniqueType)            \
  COL(std::string, IconName)              \
  COL(std::string, OneshotEffect)         \
  COL(int32_t, OneshotEffectpos)          \
  COL(bool, OneshotEffectChase)           \
  COL(std::string, OneshotEffectSound)    \
  LANG(OneshotString)                     \
  COL(std::string, LoopEffect)            \
  COL(int32_t, LoopEffectpos)             \
  COL(bool, LoopEffectChase)              \
  COL(std::string, LoopEffectSound)       \
  COL(std::string, EndEffect)             \
  COL(int32_t, EndEffectpos)              \
  COL(bool, EndEffectChase)               \
  COL(std::string, EndEffectSound)        \
  COL(std::string, HitEffect)             \
  COL(std::string, HitEffectGround)       \
  COL(std::string, HitSound)              \
  COL(int32_t, ShaderEffect)              \
  COL(bool, LineEffectUse)                \
  COL(int32_t, LineEffectType)            \
  COL(std::string, LineEffect)            \
  COL(int32_t, LineEffectpos)             \
  COL(bool, EffectRenewal)

class DBC_Spell_Aura : public DBC_Row<DBC_Spell_Aura> {
  DBC_TABLE(DBC_Spell_Aura)
};
