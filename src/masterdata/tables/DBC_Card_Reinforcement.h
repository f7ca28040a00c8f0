#pragma once
// Card reinforcement costs: table "Card_Reinforcement", one row per rarity and
// level from which a card is reinforced by one level. Materials are item ids.

#include "masterdata/store/DBC_Base.h"

#define DBC_Card_Reinforcement_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                \
  COL(int32_t, CardRare)                          \
  COL(int32_t, CardIllust)                        \
  COL(int32_t, CardLevel)                         \
  COL(int32_t, MaterialID01)                      \
  COL(int32_t, Count01)                           \
  COL(int32_t, MaterialID02)                      \
  COL(int32_t, Count02)                           \
  COL(int32_t, MaterialID03)                      \
  COL(int32_t, Count03)                           \
  COL(int32_t, RequireGold)                       \
  COL(int32_t, SuccessChance)                     \
  COL(int32_t, PlusChance)

class DBC_Card_Reinforcement : public DBC_Row<DBC_Card_Reinforcement> {
  DBC_TABLE(DBC_Card_Reinforcement)

  // The row of a card of this rarity and level: the first match in table order
  // (`CardIllust` is not compared), or none.
  static const DBC_Card_Reinforcement* Find(int32_t cardRare, int32_t cardLevel);
  // The row whose three materials every card's material slots show: the
  // table's first row, or none when the table is empty or one of its three
  // materials is 0.
  static const DBC_Card_Reinforcement* SlotMaterials();
};
