#pragma once
// Rows of the table "Spell": one per spell. Cards, monster attacks and aura shots
// name a spell by its ID; the row decides how a card is aimed, the area
// telegraph, the animations, effects, sounds, projectiles and lines of a cast,
// the linked auras and the numbers the battle tutorial's server uses.
//
// Times are milliseconds, distances world units, speeds units per second;
// columns ending in "pos" are Type_Socket values, "Chase" columns say whether an
// effect follows its socket. Card texts read numeric columns by name through
// GetValueByName (card-text tags "Spell.<column>.<option>").
//
// An object made with the default constructor is an empty row (numbers 0,
// flags false, texts empty): the item manager keeps one as the running sum of
// the equipped holy stones' spell bonuses and writes its numeric members.

#include <optional>
#include <string_view>

#include "masterdata/store/DBC_Base.h"

// The eleven columns of one linked aura (01, 02, 03).
#define DBC_SPELL_AURA_COLUMNS_(COL, n)   \
  COL(int32_t, ConnectingAura##n)          \
  COL(int32_t, AuraChance##n)              \
  COL(int32_t, AuraTime##n)                \
  COL(int32_t, AuraCount##n)               \
  COL(float, AuraValue##n)                 \
  COL(float, AuraDistance##n)              \
  COL(int32_t, AuraSpeed##n)               \
  COL(int32_t, AuraArea##n)                \
  COL(int32_t, AuraSchool##n)              \
  COL(float, AuraSchoolValue##n)           \
  COL(int32_t, DotDmg##n)

#define DBC_Spell_COLUMNS(COL, LANG)           \
  COL(int32_t, ID)                             \
  COL(std::string, SpellDevName)               \
  LANG(SpellName)                              \
  COL(int32_t, GroupID)                        \
  COL(int32_t, Job)                            \
  COL(int32_t, Level)                          \
  COL(bool, NormalAttack)                      \
  COL(int32_t, BattleControl)                  \
  COL(int32_t, BattleControlDefault)           \
  COL(int32_t, BattleControlTime)              \
  COL(float, BattelContorolRange)              \
  COL(bool, CardUseStop)                       \
  COL(bool, SpellUseStop)                      \
  COL(bool, IsPhysicDamage)                    \
  COL(bool, Melee)                             \
  COL(bool, AreaDamage)                        \
  COL(bool, CastingLookAt)                     \
  COL(bool, FireLookAt)                        \
  COL(int32_t, CastingTime)                    \
  COL(int32_t, MaxTarget)                      \
  COL(float, Dmg01)                            \
  COL(float, Dmg02)                            \
  COL(float, SchoolValue)                      \
  COL(int32_t, SpellGuide)                     \
  COL(float, AreaWidth)                        \
  COL(float, AreaHeight)                       \
  COL(float, AreaVertical)                     \
  COL(float, Radius)                           \
  COL(float, MoveDistance)                     \
  COL(float, MoveSpeed)                        \
  COL(float, AttackRange)                      \
  COL(int32_t, AggroValue)                     \
  COL(int32_t, SummonTime)                     \
  DBC_SPELL_AURA_COLUMNS_(COL, 01)             \
  DBC_SPELL_AURA_COLUMNS_(COL, 02)             \
  DBC_SPELL_AURA_COLUMNS_(COL, 03)             \
  COL(std::string, ScriptID)                   \
  COL(int32_t, School)                         \
  COL(bool, CastingCancel)                     \
  COL(std::string, CastingAniStart)            \
  COL(std::string, CastingAniLoop)             \
  COL(std::string, CastingAniEnd)              \
  COL(std::string, CastingEffect)              \
  COL(int32_t, CastingEffectpos)               \
  COL(std::string, CastingSound)               \
  COL(std::string, FireAniStart)               \
  COL(std::string, FireAniLoop)                \
  COL(std::string, FireAniEnd)                 \
  COL(std::string, FireEffect)                 \
  COL(int32_t, FireEffectpos)                  \
  COL(bool, FireEffectChase)                   \
  COL(std::string, FireSound)                  \
  COL(std::string, HitEffect)                  \
  COL(std::string, HitEffectGround)            \
  COL(std::string, HitSound)                   \
  COL(int32_t, LineEffectType)                 \
  COL(std::string, LineEffect)                 \
  COL(int32_t, LineEffectpos)                  \
  COL(int32_t, LineEffectDurationtime)         \
  COL(int32_t, ShootPos)                       \
  COL(int32_t, MissileType)                    \
  COL(int32_t, MissileStyle)                   \
  COL(std::string, MissileShotEffect)          \
  COL(std::string, MissileResource)            \
  COL(std::string, MissileEndEffect)           \
  COL(int32_t, MissileSpeed)                   \
  COL(float, MissileScale)                     \
  COL(int32_t, MissileCount)                   \
  COL(int32_t, FakeMissileCount)               \
  COL(int32_t, MinionID)                       \
  COL(int32_t, MinionCount)                    \
  COL(int32_t, SummonID)                       \
  COL(int32_t, SummonStyle)                    \
  COL(int32_t, SummonCount)                    \
  COL(int32_t, MissileTargetType)              \
  COL(int32_t, MissileTargetPosition)          \
  COL(int32_t, SpellCastingCondition)          \
  LANG(Script)

class DBC_Spell : public DBC_Row<DBC_Spell> {
  DBC_TABLE(DBC_Spell)

  // The value of the numeric column of exactly that name as a float (a flag as
  // 0 or 1); nothing for a text column or a name that is no column. Card-text
  // tags show "[Wrong Field : {0}]" for nothing.
  std::optional<float> GetValueByName(std::string_view name) const { return DBC_NumberByName(Schema(), this, name); }
};
