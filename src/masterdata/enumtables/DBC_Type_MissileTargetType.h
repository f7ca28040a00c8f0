#pragma once
// Rows of the enumeration table "Type_MissileTargetType"; its ids are the values of Type_MissileTargetType.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MissileTargetType.h"

#define DBC_Type_MissileTargetType_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                    \
  COL(std::string, DevName)                           \
  LANG(Name)                                          \
  COL(std::string, Name_Ref)                          \
  COL(std::string, Color)

class DBC_Type_MissileTargetType : public DBC_TypeRow<DBC_Type_MissileTargetType> {
  DBC_TABLE(DBC_Type_MissileTargetType)
};
