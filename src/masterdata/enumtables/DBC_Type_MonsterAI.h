#pragma once
// Rows of the enumeration table "Type_MonsterAI"; its ids are the values of Type_MonsterAI.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MonsterAI.h"

#define DBC_Type_MonsterAI_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(std::string, Color)

class DBC_Type_MonsterAI : public DBC_TypeRow<DBC_Type_MonsterAI> {
  DBC_TABLE(DBC_Type_MonsterAI)
};
