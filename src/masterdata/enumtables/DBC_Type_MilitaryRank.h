#pragma once
// Rows of the enumeration table "Type_MilitaryRank"; its ids are the values of Type_MilitaryRank.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MilitaryRank.h"

#define DBC_Type_MilitaryRank_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(std::string, Name_Ref)                     \
  COL(std::string, Color)

class DBC_Type_MilitaryRank : public DBC_TypeRow<DBC_Type_MilitaryRank> {
  DBC_TABLE(DBC_Type_MilitaryRank)
};
