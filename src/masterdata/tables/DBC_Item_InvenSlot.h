#pragma once
// Price steps of bag slots: table "Item_InvenSlot", per inventory tab
// (`InvenType`, a Type_ItemInven). A step's `CrystalCount` is the price of the
// next slot while fewer than `SlotCount` slots have been bought.

#include <optional>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ItemInven.h"

#define DBC_Item_InvenSlot_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(int32_t, InvenType)                     \
  COL(int32_t, SlotCount)                     \
  COL(int32_t, CrystalCount)

class DBC_Item_InvenSlot : public DBC_Row<DBC_Item_InvenSlot> {
  DBC_TABLE(DBC_Item_InvenSlot)

  // The step that prices the next slot of a tab with `boughtSlots` bought
  // slots (its maximum minus the tab's `BasicSlot`): the first of the tab's
  // rows, in table order, whose `SlotCount` is above it; none at the limit.
  static const DBC_Item_InvenSlot* NextStep(Type_ItemInven tab, int32_t boughtSlots);
};
