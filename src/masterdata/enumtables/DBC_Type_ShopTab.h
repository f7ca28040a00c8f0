#pragma once
// Rows of the enumeration table "Type_ShopTab"; its ids are the values of Type_ShopTab.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ShopTab.h"

#define DBC_Type_ShopTab_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                          \
  COL(std::string, DevName)                 \
  LANG(Name)                                \
  COL(std::string, Name_Ref)                \
  COL(std::string, Color)

class DBC_Type_ShopTab : public DBC_TypeRow<DBC_Type_ShopTab> {
  DBC_TABLE(DBC_Type_ShopTab)
};
