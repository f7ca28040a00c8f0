#pragma once
// Rows of the enumeration table "Type_CardMaking"; its ids are the values of Type_CardMaking.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_CardMaking.h"

#define DBC_Type_CardMaking_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, Color)

class DBC_Type_CardMaking : public DBC_TypeRow<DBC_Type_CardMaking> {
  DBC_TABLE(DBC_Type_CardMaking)
};
