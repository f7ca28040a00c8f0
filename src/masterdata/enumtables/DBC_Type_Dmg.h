#pragma once
// Rows of the enumeration table "Type_Dmg"; its ids are the values of Type_Dmg.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Dmg.h"

#define DBC_Type_Dmg_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                      \
  COL(std::string, DevName)             \
  LANG(Name)                            \
  COL(std::string, Name_Ref)            \
  COL(std::string, Color)

class DBC_Type_Dmg : public DBC_TypeRow<DBC_Type_Dmg> {
  DBC_TABLE(DBC_Type_Dmg)
};
