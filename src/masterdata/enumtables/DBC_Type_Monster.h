#pragma once
// Rows of the enumeration table "Type_Monster"; its ids are the values of Type_Monster.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Monster.h"

#define DBC_Type_Monster_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                          \
  COL(std::string, DevName)                 \
  LANG(Name)                                \
  COL(std::string, Name_Ref)                \
  COL(std::string, Color)

class DBC_Type_Monster : public DBC_TypeRow<DBC_Type_Monster> {
  DBC_TABLE(DBC_Type_Monster)
};
