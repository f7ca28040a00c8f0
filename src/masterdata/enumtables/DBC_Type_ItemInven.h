#pragma once
// Rows of the enumeration table "Type_ItemInven"; its ids are the values of Type_ItemInven.
// BasicSlot: slots of the tab before any bought expansion.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ItemInven.h"

#define DBC_Type_ItemInven_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(int32_t, BasicSlot)                     \
  COL(std::string, Color)

class DBC_Type_ItemInven : public DBC_TypeRow<DBC_Type_ItemInven> {
  DBC_TABLE(DBC_Type_ItemInven)
};
