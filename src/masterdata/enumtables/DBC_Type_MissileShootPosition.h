#pragma once
// Rows of the enumeration table "Type_MissileShootPosition"; its ids are the values of Type_MissileShootPosition.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MissileShootPosition.h"

#define DBC_Type_MissileShootPosition_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                       \
  COL(std::string, DevName)                              \
  LANG(Name)                                             \
  COL(std::string, Name_Ref)                             \
  COL(std::string, Color)

class DBC_Type_MissileShootPosition : public DBC_TypeRow<DBC_Type_MissileShootPosition> {
  DBC_TABLE(DBC_Type_MissileShootPosition)
};
