#pragma once
// Rows of the enumeration table "Type_RankingOrder"; its ids are the values of Type_RankingOrder.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_RankingOrder.h"

#define DBC_Type_RankingOrder_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(std::string, Name_Ref)                     \
  COL(std::string, Color)

class DBC_Type_RankingOrder : public DBC_TypeRow<DBC_Type_RankingOrder> {
  DBC_TABLE(DBC_Type_RankingOrder)
};
