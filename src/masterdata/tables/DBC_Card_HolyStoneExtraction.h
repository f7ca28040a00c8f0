#pragma once
// Holy stones from cards: table "Card_HolyStoneExtraction", one row per card
// group (`DBC_Card::GroupId`). `ExtractionID` is the item id of the stone.

#include "masterdata/store/DBC_Base.h"

#define DBC_Card_HolyStoneExtraction_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                      \
  COL(int32_t, CardGroupID)                             \
  COL(int32_t, ExtractionID)                            \
  COL(int32_t, RequireGold)

class DBC_Card_HolyStoneExtraction : public DBC_Row<DBC_Card_HolyStoneExtraction> {
  DBC_TABLE(DBC_Card_HolyStoneExtraction)

  // The first row of this card group in table order, or none.
  static const DBC_Card_HolyStoneExtraction* FindByGroup(int32_t cardGroupId);
};
