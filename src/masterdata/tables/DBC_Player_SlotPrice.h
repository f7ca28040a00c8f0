#pragma once
// Prices of character slots: table "Player_SlotPrice"; `PlayerSlot` is the
// zero-based slot on the character selection screen, `PriceCrystal` the price
// of opening it. With n slots open, the row of slot n prices the next one.

#include "masterdata/store/DBC_Base.h"

#define DBC_Player_SlotPrice_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, PlayerSlot)                      \
  COL(int32_t, PriceCrystal)

class DBC_Player_SlotPrice : public DBC_Row<DBC_Player_SlotPrice> {
  DBC_TABLE(DBC_Player_SlotPrice)

  // The first row in table order of the slot, or none.
  static const DBC_Player_SlotPrice* FindBySlot(int32_t playerSlot);
};
