#pragma once
// Rows of the enumeration table "Type_CardCondition"; its ids are the values of Type_CardCondition.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_CardCondition.h"

#define DBC_Type_CardCondition_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                \
  COL(std::string, DevName)                       \
  LANG(Name)                                      \
  COL(std::string, Name_Ref)                      \
  COL(std::string, Color)

class DBC_Type_CardCondition : public DBC_TypeRow<DBC_Type_CardCondition> {
  DBC_TABLE(DBC_Type_CardCondition)
};
