#pragma once
// Monster entries: table "Monster", one row per entry (the master-data entry
// of a monster's object id): names, kind, school, level, spells, model,
// animation, portrait, scales and speed. The combat values are the server's.

#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Monster_COLUMNS(COL, LANG)    \
  COL(int32_t, ID)                         \
  COL(std::string, DevName)                \
  LANG(MonName)                            \
  LANG(SubName)                            \
  COL(int32_t, MonsterType)                \
  COL(int32_t, MonsterSize)                \
  COL(float, BattleReach)                  \
  COL(float, BodyRadius)                   \
  COL(int32_t, School)                     \
  COL(int32_t, DeathScore)                 \
  COL(int32_t, DropGold)                   \
  COL(int32_t, DropEXP)                    \
  COL(int32_t, AIType)                     \
  COL(int32_t, MonsterLevel)               \
  COL(int32_t, NSpell01)                   \
  COL(int32_t, NSpell02)                   \
  COL(int32_t, NSpell03)                   \
  COL(int32_t, Spell01)                    \
  COL(int32_t, Spell02)                    \
  COL(int32_t, Spell03)                    \
  COL(int32_t, Spell04)                    \
  COL(int32_t, Spell05)                    \
  COL(int32_t, ImmuneConstant)             \
  COL(int32_t, HPMax)                      \
  DBC_COMBAT_STAT_COLUMNS_(COL, LANG)             \
  COL(std::string, PrefabFolder)           \
  COL(std::string, Prefab)                 \
  COL(std::string, AnimationFolder)        \
  COL(std::string, AnimationName)          \
  COL(float, Scale)                        \
  COL(std::string, Icon)                   \
  COL(float, BuffScale)                    \
  COL(float, WalkSpeed)                    \
  COL(float, RunSpeed)                     \
  COL(int32_t, AttackInterval)             \
  COL(int32_t, Job)

class DBC_Monster : public DBC_Row<DBC_Monster> {
  DBC_TABLE(DBC_Monster)

  // The spell ids of the normal attacks (NSpell01..03) and skills
  // (Spell01..05), in column order, without the empty ones (0).
  std::vector<int32_t> SpellIds() const;
};
