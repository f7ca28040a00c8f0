#pragma once
// Card synthesis costs: table "Card_Synthesis", one row per rarity.

#include "masterdata/store/DBC_Base.h"

#define DBC_Card_Synthesis_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(int32_t, CardRare)                      \
  COL(int32_t, RequireGold)

class DBC_Card_Synthesis : public DBC_Row<DBC_Card_Synthesis> {
  DBC_TABLE(DBC_Card_Synthesis)

  // The first row of this rarity in table order, or none.
  static const DBC_Card_Synthesis* FindByRare(int32_t cardRare);
};
