#pragma once
// Rows of the enumeration table "Type_OneShotString"; its ids are the values of Type_OneShotString.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_OneShotString.h"

#define DBC_Type_OneShotString_COLUMNS(COL, LANG) \
  COL(int16_t, ID)                                \
  COL(std::string, DevName)                       \
  LANG(Name)                                      \
  COL(std::string, Name_Ref)                      \
  COL(std::string, Color)

class DBC_Type_OneShotString : public DBC_TypeRow<DBC_Type_OneShotString> {
  DBC_TABLE(DBC_Type_OneShotString)
};
