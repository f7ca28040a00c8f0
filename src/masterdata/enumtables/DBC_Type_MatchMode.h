#pragma once
// Rows of the enumeration table "Type_MatchMode"; its ids are the values of Type_MatchMode.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MatchMode.h"

#define DBC_Type_MatchMode_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(std::string, Color)

class DBC_Type_MatchMode : public DBC_TypeRow<DBC_Type_MatchMode> {
  DBC_TABLE(DBC_Type_MatchMode)
};
