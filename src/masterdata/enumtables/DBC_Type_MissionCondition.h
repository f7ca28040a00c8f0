#pragma once
// Rows of the enumeration table "Type_MissionCondition"; its ids are the values of Type_MissionCondition.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MissionCondition.h"

#define DBC_Type_MissionCondition_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                   \
  COL(std::string, DevName)                          \
  LANG(Name)                                         \
  COL(std::string, Name_Ref)                         \
  COL(std::string, Color)

class DBC_Type_MissionCondition : public DBC_TypeRow<DBC_Type_MissionCondition> {
  DBC_TABLE(DBC_Type_MissionCondition)
};
