#pragma once
// Rows of the enumeration table "Type_LeagueCategory"; its ids are the values of Type_LeagueCategory.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_LeagueCategory.h"

#define DBC_Type_LeagueCategory_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                 \
  COL(std::string, DevName)                        \
  LANG(Name)                                       \
  COL(std::string, Name_Ref)                       \
  COL(std::string, Color)

class DBC_Type_LeagueCategory : public DBC_TypeRow<DBC_Type_LeagueCategory> {
  DBC_TABLE(DBC_Type_LeagueCategory)
};
