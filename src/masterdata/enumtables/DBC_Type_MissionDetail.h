#pragma once
// Rows of the enumeration table "Type_MissionDetail"; its ids are the values of Type_MissionDetail.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MissionDetail.h"

#define DBC_Type_MissionDetail_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                \
  COL(std::string, DevName)                       \
  LANG(Name)                                      \
  COL(std::string, Name_Ref)                      \
  COL(std::string, Color)

class DBC_Type_MissionDetail : public DBC_TypeRow<DBC_Type_MissionDetail> {
  DBC_TABLE(DBC_Type_MissionDetail)
};
