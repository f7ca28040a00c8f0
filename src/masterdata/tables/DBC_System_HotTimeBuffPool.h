#pragma once
// Rows of the table "System_HotTimeBuffPool": the blessing buffs of hot times,
// shown in table order with their names and descriptions.

#include "masterdata/store/DBC_Base.h"

#define DBC_System_HotTimeBuffPool_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                    \
  COL(int32_t, HotTimeBuffType)                       \
  COL(int32_t, BuffSpell)                             \
  LANG(SpellName)                                     \
  LANG(SpellScript)

class DBC_System_HotTimeBuffPool : public DBC_Row<DBC_System_HotTimeBuffPool> {
  DBC_TABLE(DBC_System_HotTimeBuffPool)
};
