#pragma once
// Rows of the enumeration table "Type_Loading"; its ids are the values of Type_Loading.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Loading.h"

#define DBC_Type_Loading_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                          \
  COL(std::string, DevName)                 \
  LANG(Name)                                \
  COL(std::string, Name_Ref)                \
  COL(std::string, Color)

class DBC_Type_Loading : public DBC_TypeRow<DBC_Type_Loading> {
  DBC_TABLE(DBC_Type_Loading)
};
