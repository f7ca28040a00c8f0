#pragma once
// Rows of the enumeration table "Type_MissileOwner"; its ids are the values of Type_MissileOwner.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MissileOwner.h"

#define DBC_Type_MissileOwner_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(std::string, Name_Ref)                     \
  COL(std::string, Color)

class DBC_Type_MissileOwner : public DBC_TypeRow<DBC_Type_MissileOwner> {
  DBC_TABLE(DBC_Type_MissileOwner)
};
