#pragma once
// Awakening recipes: table "Card_Awakening", one row per card that can be
// awakened. The table declares no primary key; the store still finds single
// rows by their ID column.

#include "masterdata/store/DBC_Base.h"

#define DBC_Card_Awakening_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(int32_t, MaterialCardID)                \
  COL(int32_t, MaterialID)                    \
  COL(int32_t, Count)                         \
  COL(int32_t, RequireGold)                   \
  COL(int32_t, ResultCardID)

class DBC_Card_Awakening : public DBC_Row<DBC_Card_Awakening> {
  DBC_TABLE(DBC_Card_Awakening)
  static constexpr bool HasPrimaryKey = false;

  // The recipe that awakens the card `cardId`, and the one that yields it: the
  // first such row in table order, or none.
  static const DBC_Card_Awakening* FindByMaterialCard(int32_t cardId);
  static const DBC_Card_Awakening* FindByResultCard(int32_t cardId);
};
