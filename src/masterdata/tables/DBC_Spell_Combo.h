#pragma once
// Rows of the table "Spell_Combo": the text shown for a run of cards of one
// school (CardSchool, a Type_School value) of length ComboCount (1 to 10).

#include "masterdata/store/DBC_Base.h"

#define DBC_Spell_Combo_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(int32_t, CardSchool)                 \
  COL(int32_t, ComboCount)                 \
  LANG(ComboEffectScript)                  \
  COL(int32_t, ComboEffect)

class DBC_Spell_Combo : public DBC_Row<DBC_Spell_Combo> {
  DBC_TABLE(DBC_Spell_Combo)
};
