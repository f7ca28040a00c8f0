#pragma once
// Rows of the enumeration table "Type_ItemStorage"; its ids are the values of Type_ItemStorage.
// BasicSlot: warehouse slots before any bought expansion.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ItemStorage.h"

#define DBC_Type_ItemStorage_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(int32_t, BasicSlot)                       \
  COL(std::string, Color)

class DBC_Type_ItemStorage : public DBC_TypeRow<DBC_Type_ItemStorage> {
  DBC_TABLE(DBC_Type_ItemStorage)
};
