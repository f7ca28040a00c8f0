#pragma once
// Rows of the enumeration table "Type_Consume"; its ids are the values of Type_Consume.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Consume.h"

#define DBC_Type_Consume_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                          \
  COL(std::string, DevName)                 \
  LANG(Name)                                \
  COL(std::string, Name_Ref)                \
  COL(std::string, Color)

class DBC_Type_Consume : public DBC_TypeRow<DBC_Type_Consume> {
  DBC_TABLE(DBC_Type_Consume)
};
