#pragma once
// Rows of the enumeration table "Type_Weekday"; its ids are the values of Type_Weekday.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Weekday.h"

#define DBC_Type_Weekday_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                          \
  COL(std::string, DevName)                 \
  LANG(Name)                                \
  COL(std::string, Name_Ref)                \
  COL(std::string, Color)

class DBC_Type_Weekday : public DBC_TypeRow<DBC_Type_Weekday> {
  DBC_TABLE(DBC_Type_Weekday)
};
