#pragma once
// Extraction of items: table "Item_Decomposition", one row per item type and
// grade: the gold it costs and the relic pieces, oriharcon and hero stones it
// yields (the luck columns are the server's).

#include <span>

#include "masterdata/store/DBC_Base.h"

class DBC_Item;

#define DBC_Item_Decomposition_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                \
  COL(int32_t, Category)                          \
  COL(int32_t, ItemType)                          \
  COL(int32_t, Rare)                              \
  COL(int32_t, RequireGold)                       \
  COL(int32_t, RelicpieceCount)                   \
  COL(int32_t, Relicpiece_Luck)                   \
  COL(int32_t, RelicpieceMin_Luck)                \
  COL(int32_t, RelicpieceMax_Luck)                \
  COL(int32_t, OriharconCount)                    \
  COL(int32_t, Oriharcon_Luck)                    \
  COL(int32_t, OriharconMin_Luck)                 \
  COL(int32_t, OriharconMax_Luck)                 \
  COL(int32_t, HeroStoneCount)                    \
  COL(int32_t, HeroStone_Luck)                    \
  COL(int32_t, HeroStoneMin_Luck)                 \
  COL(int32_t, HeroStoneMax_Luck)

// What extracting a set of items costs and yields.
struct DBC_ExtractionTotal {
  int64_t RequireGold = 0;
  int64_t OriharconCount = 0;
  int64_t RelicpieceCount = 0;
  int64_t HeroStoneCount = 0;
};

class DBC_Item_Decomposition : public DBC_Row<DBC_Item_Decomposition> {
  DBC_TABLE(DBC_Item_Decomposition)

  // The row of an item: the first in table order of its type and grade.
  static const DBC_Item_Decomposition* Find(const DBC_Item& item);
  // The sums over the items' rows; an item without a row adds nothing.
  static DBC_ExtractionTotal Total(std::span<const DBC_Item* const> items);
};
