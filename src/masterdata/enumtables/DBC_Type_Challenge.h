#pragma once
// Rows of the enumeration table "Type_Challenge"; its ids are the values of Type_Challenge.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Challenge.h"

#define DBC_Type_Challenge_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(std::string, Color)

class DBC_Type_Challenge : public DBC_TypeRow<DBC_Type_Challenge> {
  DBC_TABLE(DBC_Type_Challenge)
};
