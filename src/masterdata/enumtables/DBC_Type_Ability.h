#pragma once
// Rows of the enumeration table "Type_Ability"; its ids are the values of Type_Ability.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Ability.h"

#define DBC_Type_Ability_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                          \
  COL(std::string, DevName)                 \
  LANG(Name)                                \
  COL(std::string, Name_Ref)                \
  COL(std::string, Color)

class DBC_Type_Ability : public DBC_TypeRow<DBC_Type_Ability> {
  DBC_TABLE(DBC_Type_Ability)
};
