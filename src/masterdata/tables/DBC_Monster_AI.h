/*
 * Declares the row type of the monster AI table from a single column list, which DBC_TABLE ties to
 * the class. The class adds no lookups of its own, and its table definition sits with the other
 * monster tables in DBC_MonsterTables.cpp.
 */
#pragma once
// Monster AI timings and chances: table "Monster_AI". The server runs the AI;
// the client only loads the table.

#include "masterdata/store/DBC_Base.h"

// Chances and HP checks are floats, while each cooldown is an integer pair, Min before Max. LANG
// stays a parameter although no column here uses it, so that the list has the same shape as those
// of the other tables.
#define DBC_Monster_AI_COLUMNS(COL, LANG)    \
  COL(int32_t, ID)                           \
  COL(std::string, DevName)                  \
  COL(int32_t, MonsterAIType)                \
  COL(bool, SpellFirstUse)                   \
  COL(float, TargetChangeChance)             \
  COL(int32_t, TargetChangeCooldownTimeMin)  \
  COL(int32_t, TargetChangeCooldownTimeMax)  \
  COL(float, Spell01Chance)                  \
  COL(int32_t, Spell01CooldownTimeMin)       \
  COL(int32_t, Spell01CooldownTimeMax)       \
  COL(float, Spell02Chance)                  \
  COL(int32_t, Spell02CooldownTimeMin)       \
  COL(int32_t, Spell02CooldownTimeMax)       \
  COL(float, Spell03Chance)                  \
  COL(int32_t, Spell03CooldownTimeMin)       \
  COL(int32_t, Spell03CooldownTimeMax)       \
  COL(float, CurrentMonsterHpCheck01)        \
  COL(int32_t, HpCheck01CooldownTimeMin)     \
  COL(int32_t, HpCheck01CooldownTimeMax)     \
  COL(float, CurrentMonsterHpCheck02)        \
  COL(int32_t, HpCheck02CooldownTimeMin)     \
  COL(int32_t, HpCheck02CooldownTimeMax)

class DBC_Monster_AI : public DBC_Row<DBC_Monster_AI> {
  DBC_TABLE(DBC_Monster_AI)
};
