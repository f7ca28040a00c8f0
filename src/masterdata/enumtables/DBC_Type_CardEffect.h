#pragma once
// Rows of the enumeration table "Type_CardEffect"; its ids are the values of Type_CardEffect.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_CardEffect.h"

#define DBC_Type_CardEffect_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, Color)

class DBC_Type_CardEffect : public DBC_TypeRow<DBC_Type_CardEffect> {
  DBC_TABLE(DBC_Type_CardEffect)
};
