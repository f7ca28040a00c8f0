#pragma once
// Rows of the enumeration table "Type_ItemCategory"; its ids are the values of Type_ItemCategory.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ItemCategory.h"

#define DBC_Type_ItemCategory_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(std::string, Name_Ref)                     \
  COL(std::string, Color)

class DBC_Type_ItemCategory : public DBC_TypeRow<DBC_Type_ItemCategory> {
  DBC_TABLE(DBC_Type_ItemCategory)
};
