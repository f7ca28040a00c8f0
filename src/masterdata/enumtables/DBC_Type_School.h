#pragma once
// Rows of the enumeration table "Type_School"; its ids are the values of Type_School.
// Icon: sprite name of the school mark; Name_Ref holds the member name.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_School.h"

#define DBC_Type_School_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                         \
  COL(std::string, DevName)                \
  LANG(Name)                               \
  COL(std::string, Name_Ref)               \
  COL(std::string, Icon)                   \
  COL(std::string, Color)

class DBC_Type_School : public DBC_TypeRow<DBC_Type_School> {
  DBC_TABLE(DBC_Type_School)
};
