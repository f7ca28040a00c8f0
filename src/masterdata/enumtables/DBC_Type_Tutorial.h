#pragma once
// Rows of the enumeration table "Type_Tutorial"; its ids are the values of Type_Tutorial.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Tutorial.h"

#define DBC_Type_Tutorial_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                           \
  COL(std::string, DevName)                  \
  LANG(Name)                                 \
  COL(std::string, Name_Ref)                 \
  COL(std::string, Color)

class DBC_Type_Tutorial : public DBC_TypeRow<DBC_Type_Tutorial> {
  DBC_TABLE(DBC_Type_Tutorial)
};
