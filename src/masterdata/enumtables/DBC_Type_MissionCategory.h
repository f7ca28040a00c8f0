#pragma once
// Rows of the enumeration table "Type_MissionCategory"; its ids are the values of Type_MissionCategory.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MissionCategory.h"

#define DBC_Type_MissionCategory_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                  \
  COL(std::string, DevName)                         \
  LANG(Name)                                        \
  COL(std::string, Name_Ref)                        \
  COL(std::string, Color)

class DBC_Type_MissionCategory : public DBC_TypeRow<DBC_Type_MissionCategory> {
  DBC_TABLE(DBC_Type_MissionCategory)
};
