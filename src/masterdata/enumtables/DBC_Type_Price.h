#pragma once
// Rows of the enumeration table "Type_Price"; its ids are the values of Type_Price.
// Icon: sprite name of the currency icon (after Color).

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Price.h"

#define DBC_Type_Price_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                        \
  COL(std::string, DevName)               \
  LANG(Name)                              \
  COL(std::string, Name_Ref)              \
  COL(std::string, Color)                 \
  COL(std::string, Icon)

class DBC_Type_Price : public DBC_TypeRow<DBC_Type_Price> {
  DBC_TABLE(DBC_Type_Price)
};
