#pragma once
// Rows of the enumeration table "Type_OS"; its ids are the values of Type_OS.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_OS.h"

#define DBC_Type_OS_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                     \
  COL(std::string, DevName)            \
  LANG(Name)                           \
  COL(std::string, Name_Ref)           \
  COL(std::string, Color)

class DBC_Type_OS : public DBC_TypeRow<DBC_Type_OS> {
  DBC_TABLE(DBC_Type_OS)
};
