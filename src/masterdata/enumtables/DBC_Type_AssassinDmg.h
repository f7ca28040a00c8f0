#pragma once
// Rows of the enumeration table "Type_AssassinDmg"; its ids are the values of Type_AssassinDmg.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_AssassinDmg.h"

#define DBC_Type_AssassinDmg_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(std::string, Color)

class DBC_Type_AssassinDmg : public DBC_TypeRow<DBC_Type_AssassinDmg> {
  DBC_TABLE(DBC_Type_AssassinDmg)
};
