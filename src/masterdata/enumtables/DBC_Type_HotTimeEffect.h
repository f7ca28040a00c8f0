#pragma once
// Rows of the enumeration table "Type_HotTimeEffect"; its ids are the values of Type_HotTimeEffect.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_HotTimeEffect.h"

#define DBC_Type_HotTimeEffect_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                \
  COL(std::string, DevName)                       \
  LANG(Name)                                      \
  COL(std::string, Name_Ref)                      \
  COL(std::string, Color)

class DBC_Type_HotTimeEffect : public DBC_TypeRow<DBC_Type_HotTimeEffect> {
  DBC_TABLE(DBC_Type_HotTimeEffect)
};
