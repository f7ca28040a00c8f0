#pragma once
// Rows of the enumeration table "Type_SpellGuide"; its ids are the values of Type_SpellGuide.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_SpellGuide.h"

#define DBC_Type_SpellGuide_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, Color)

class DBC_Type_SpellGuide : public DBC_TypeRow<DBC_Type_SpellGuide> {
  DBC_TABLE(DBC_Type_SpellGuide)
};
