#pragma once
// Rows of the enumeration table "Type_SummonStyle"; its ids are the values of Type_SummonStyle.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_SummonStyle.h"

#define DBC_Type_SummonStyle_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(std::string, Color)

class DBC_Type_SummonStyle : public DBC_TypeRow<DBC_Type_SummonStyle> {
  DBC_TABLE(DBC_Type_SummonStyle)
};
