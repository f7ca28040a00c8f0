#pragma once
// Rows of the enumeration table "Type_EffectTarget"; its ids are the values of Type_EffectTarget.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_EffectTarget.h"

#define DBC_Type_EffectTarget_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                               \
  COL(std::string, DevName)                      \
  LANG(Name)                                     \
  COL(std::string, Name_Ref)                     \
  COL(std::string, Color)

class DBC_Type_EffectTarget : public DBC_TypeRow<DBC_Type_EffectTarget> {
  DBC_TABLE(DBC_Type_EffectTarget)
};
