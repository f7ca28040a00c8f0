#pragma once
// Rows of the enumeration table "Type_MissileStyle"; its ids are the values of Type_MissileStyle.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MissileStyle.h"

#define DBC_Type_MissileStyle_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(std::string, Name_Ref)                     \
  COL(std::string, Color)

class DBC_Type_MissileStyle : public DBC_TypeRow<DBC_Type_MissileStyle> {
  DBC_TABLE(DBC_Type_MissileStyle)
};
