#pragma once
// Rows of the enumeration table "Type_Ranking"; its ids are the values of Type_Ranking.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Ranking.h"

#define DBC_Type_Ranking_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                          \
  COL(std::string, DevName)                 \
  LANG(Name)                                \
  COL(std::string, Name_Ref)                \
  COL(std::string, Color)

class DBC_Type_Ranking : public DBC_TypeRow<DBC_Type_Ranking> {
  DBC_TABLE(DBC_Type_Ranking)
};
