#pragma once
// Rows of the enumeration table "Type_Mode"; its ids are the values of Type_Mode.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Mode.h"

#define DBC_Type_Mode_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                       \
  COL(std::string, DevName)              \
  LANG(Name)                             \
  COL(std::string, Name_Ref)             \
  COL(std::string, Color)

class DBC_Type_Mode : public DBC_TypeRow<DBC_Type_Mode> {
  DBC_TABLE(DBC_Type_Mode)
};
