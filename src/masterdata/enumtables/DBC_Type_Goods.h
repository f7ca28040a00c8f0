#pragma once
// Rows of the enumeration table "Type_Goods"; its ids are the values of Type_Goods.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Goods.h"

#define DBC_Type_Goods_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                        \
  COL(std::string, DevName)               \
  LANG(Name)                              \
  COL(std::string, Name_Ref)              \
  COL(std::string, Color)

class DBC_Type_Goods : public DBC_TypeRow<DBC_Type_Goods> {
  DBC_TABLE(DBC_Type_Goods)
};
