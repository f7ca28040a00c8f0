#pragma once
// Rows of the enumeration table "Type_Aura"; its ids are the values of Type_Aura.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Aura.h"

#define DBC_Type_Aura_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                       \
  COL(std::string, DevName)              \
  LANG(Name)                             \
  COL(std::string, Name_Ref)             \
  COL(std::string, Color)

class DBC_Type_Aura : public DBC_TypeRow<DBC_Type_Aura> {
  DBC_TABLE(DBC_Type_Aura)
};
