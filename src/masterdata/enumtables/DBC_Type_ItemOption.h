#pragma once
// Rows of the enumeration table "Type_ItemOption"; its ids are the values of Type_ItemOption.
// OptionType: interface-string id of the unit format of the second value (0: none);
// OptionName: content-text key of the option's title.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ItemOption.h"

#define DBC_Type_ItemOption_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(int32_t, OptionType)                     \
  COL(int32_t, OptionName)                     \
  COL(std::string, Color)

class DBC_Type_ItemOption : public DBC_TypeRow<DBC_Type_ItemOption> {
  DBC_TABLE(DBC_Type_ItemOption)
};
