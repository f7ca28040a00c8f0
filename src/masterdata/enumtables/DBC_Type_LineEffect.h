#pragma once
// Rows of the enumeration table "Type_LineEffect"; its ids are the values of Type_LineEffect.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_LineEffect.h"

#define DBC_Type_LineEffect_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, Color)

class DBC_Type_LineEffect : public DBC_TypeRow<DBC_Type_LineEffect> {
  DBC_TABLE(DBC_Type_LineEffect)
};
