#pragma once
// Purchase steps of card-collection slots: table "Card_InvenSlot". `ID` is the
// step, from 1; `SlotCount` the slots above the base capacity once the step is
// bought; `CrystalCount` the step's price.

#include "masterdata/store/DBC_Base.h"

#define DBC_Card_InvenSlot_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(int32_t, InvenType)                     \
  COL(int32_t, SlotCount)                     \
  COL(int32_t, CrystalCount)

class DBC_Card_InvenSlot : public DBC_Row<DBC_Card_InvenSlot> {
  DBC_TABLE(DBC_Card_InvenSlot)

  // The step a player with `slotsAboveBase` bought slots buys next: step 1 at
  // the base capacity; otherwise the step after the first row whose
  // `SlotCount` equals the bought slots (its `ID` + 1). None when there is no
  // such row or no next step (readers log "DBC_Card_InvenSlot is wrong.
  // Slotcount : {0}" and offer nothing).
  static const DBC_Card_InvenSlot* NextPurchase(int32_t slotsAboveBase);
};
