#pragma once
// Rows of the enumeration table "Type_OpenField"; its ids are the values of Type_OpenField.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_OpenField.h"

#define DBC_Type_OpenField_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(std::string, Color)

class DBC_Type_OpenField : public DBC_TypeRow<DBC_Type_OpenField> {
  DBC_TABLE(DBC_Type_OpenField)
};
