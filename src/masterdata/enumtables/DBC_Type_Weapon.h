#pragma once
// Rows of the enumeration table "Type_Weapon"; its ids are the values of Type_Weapon.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Weapon.h"

#define DBC_Type_Weapon_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                         \
  COL(std::string, DevName)                \
  LANG(Name)                               \
  COL(std::string, Name_Ref)               \
  COL(std::string, Color)

class DBC_Type_Weapon : public DBC_TypeRow<DBC_Type_Weapon> {
  DBC_TABLE(DBC_Type_Weapon)
};
