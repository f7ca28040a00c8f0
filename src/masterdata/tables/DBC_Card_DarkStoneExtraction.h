#pragma once
// Dark stones from cards: table "Card_DarkStoneExtraction", one row per rarity
// and level of card that can be broken up. `ExtractionID` is the item id of the
// dark stone; the server adds a chance of more than `DarkstoneCount`.

#include <cstdint>
#include <optional>
#include <span>

#include "masterdata/store/DBC_Base.h"

class DBC_Card;

#define DBC_Card_DarkStoneExtraction_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                      \
  COL(int32_t, CardRare)                                \
  COL(int32_t, CardIllust)                              \
  COL(int32_t, CardLevel)                               \
  COL(int32_t, ExtractionID)                            \
  COL(int32_t, DarkstoneCount)                          \
  COL(int32_t, Darkstone_Luck)                          \
  COL(int32_t, DarkstoneMin_Luck)                       \
  COL(int32_t, DarkstoneMax_Luck)

class DBC_Card_DarkStoneExtraction : public DBC_Row<DBC_Card_DarkStoneExtraction> {
  DBC_TABLE(DBC_Card_DarkStoneExtraction)

  // The row that names the dark-stone item: the first with a nonzero
  // `ExtractionID`, or none.
  static const DBC_Card_DarkStoneExtraction* StoneItemRow();
  // The row of a card of this rarity and level: the first match in table order
  // (`CardIllust` is not compared), or none.
  static const DBC_Card_DarkStoneExtraction* Find(int32_t cardRare, int32_t cardLevel);
  // The dark stones the cards give at least: the sum of their rows'
  // `DarkstoneCount`. A card without a row logs "DBC_Card_DarkStoneExtraction is
  // Wrong. ID : {0}" and gives no total.
  static std::optional<int64_t> TotalStones(std::span<const DBC_Card* const> cards);
};
