#pragma once
// Rows of the enumeration table "Type_Field"; its ids are the values of Type_Field.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Field.h"

#define DBC_Type_Field_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                        \
  COL(std::string, DevName)               \
  LANG(Name)                              \
  COL(std::string, Name_Ref)              \
  COL(std::string, Color)

class DBC_Type_Field : public DBC_TypeRow<DBC_Type_Field> {
  DBC_TABLE(DBC_Type_Field)
};
