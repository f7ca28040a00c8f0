#pragma once
// Price steps of warehouse slots: table "Item_StorageSlot", per warehouse kind
// (`StorageType`, a Type_ItemStorage); read like DBC_Item_InvenSlot.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ItemStorage.h"

#define DBC_Item_StorageSlot_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, StorageType)                     \
  COL(int32_t, SlotCount)                       \
  COL(int32_t, CrystalCount)

class DBC_Item_StorageSlot : public DBC_Row<DBC_Item_StorageSlot> {
  DBC_TABLE(DBC_Item_StorageSlot)

  // As DBC_Item_InvenSlot::NextStep, for the warehouse (`StorageType` 1).
  static const DBC_Item_StorageSlot* NextStep(int32_t boughtSlots, Type_ItemStorage storage = Type_ItemStorage::Storage);
};
