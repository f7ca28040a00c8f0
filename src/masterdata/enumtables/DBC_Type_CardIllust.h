#pragma once
// Rows of the enumeration table "Type_CardIllust"; its ids are the values of Type_CardIllust.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_CardIllust.h"

#define DBC_Type_CardIllust_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, Color)

class DBC_Type_CardIllust : public DBC_TypeRow<DBC_Type_CardIllust> {
  DBC_TABLE(DBC_Type_CardIllust)
};
