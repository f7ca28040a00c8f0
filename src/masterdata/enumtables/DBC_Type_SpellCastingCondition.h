#pragma once
// Rows of the enumeration table "Type_SpellCastingCondition"; its ids are the values of Type_SpellCastingCondition.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_SpellCastingCondition.h"

#define DBC_Type_SpellCastingCondition_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                        \
  COL(std::string, DevName)                               \
  LANG(Name)                                              \
  COL(std::string, Name_Ref)                              \
  COL(std::string, Color)

class DBC_Type_SpellCastingCondition : public DBC_TypeRow<DBC_Type_SpellCastingCondition> {
  DBC_TABLE(DBC_Type_SpellCastingCondition)
};
