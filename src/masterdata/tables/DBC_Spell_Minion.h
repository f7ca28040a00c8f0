#pragma once
// Rows of the table "Spell_Minion": the minions spells summon (a spell's
// MinionID). ObjectPrefab is the model under "Minion/"; the start, loop and end
// effects play on the minion, EffectSound loops from the spawn.

#include "masterdata/store/DBC_Base.h"

#define DBC_Spell_Minion_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                          \
  COL(std::string, Name)                    \
  COL(float, OffSetX)                       \
  COL(float, OffSetY)                       \
  COL(float, OffSetZ)                       \
  COL(std::string, ObjectPrefab)            \
  COL(std::string, StartEffect)             \
  COL(std::string, LoopEffect)              \
  COL(std::string, EndEffect)               \
  COL(std::string, EffectSound)

class DBC_Spell_Minion : public DBC_Row<DBC_Spell_Minion> {
  DBC_TABLE(DBC_Spell_Minion)
};
