#pragma once
// Base abilities, deck size and hand shuffles per class and level: table
// "Player_LevelAbility". Readers find rows by `Job` and `Level`, or by `Level`
// alone (then the first row of the level decides, whatever its class).

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Job.h"

#define DBC_Player_LevelAbility_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                 \
  COL(int32_t, Job)                                \
  COL(int32_t, Level)                              \
  COL(int32_t, Strength)                           \
  COL(int32_t, Intelligence)                       \
  COL(int32_t, Vitality)                           \
  COL(int32_t, Wisdom)                             \
  COL(int32_t, Concentration)                      \
  COL(int32_t, Decktime)                           \
  COL(int32_t, MP)                                 \
  COL(int32_t, RegenMP)                            \
  COL(float, PhysicCritical)                       \
  COL(float, MagicCritical)                        \
  COL(float, PhysicCriticalDamage)                 \
  COL(float, MagicCriticalDamage)                  \
  COL(int32_t, CardCount)                          \
  COL(int32_t, NormalAttackLevel)                  \
  COL(int32_t, ShuffleMax)                         \
  COL(int32_t, LevelPoint)

class DBC_Player_LevelAbility : public DBC_Row<DBC_Player_LevelAbility> {
  DBC_TABLE(DBC_Player_LevelAbility)

  // The first row in table order of the class and level, or none.
  static const DBC_Player_LevelAbility* Find(Type_Job job, int32_t level);
  // The first row in table order of the level, whatever the class.
  static const DBC_Player_LevelAbility* FindByLevel(int32_t level);
};
