#pragma once
// Rows of the enumeration table "Type_Monstersize"; its ids are the values of Type_Monstersize.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Monstersize.h"

#define DBC_Type_Monstersize_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(std::string, Color)

class DBC_Type_Monstersize : public DBC_TypeRow<DBC_Type_Monstersize> {
  DBC_TABLE(DBC_Type_Monstersize)
};
