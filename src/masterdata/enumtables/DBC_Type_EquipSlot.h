#pragma once
// Rows of the enumeration table "Type_EquipSlot"; its ids are the values of Type_EquipSlot.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_EquipSlot.h"

#define DBC_Type_EquipSlot_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(std::string, Color)

class DBC_Type_EquipSlot : public DBC_TypeRow<DBC_Type_EquipSlot> {
  DBC_TABLE(DBC_Type_EquipSlot)
};
