#pragma once
// Rows of the enumeration table "Type_StageMission"; its ids are the values of Type_StageMission.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_StageMission.h"

#define DBC_Type_StageMission_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(std::string, Name_Ref)                     \
  COL(std::string, Color)

class DBC_Type_StageMission : public DBC_TypeRow<DBC_Type_StageMission> {
  DBC_TABLE(DBC_Type_StageMission)
};
