#pragma once
// Rows of the enumeration table "Type_GuildPosition"; its ids are the values of Type_GuildPosition.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_GuildPosition.h"

#define DBC_Type_GuildPosition_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                \
  COL(std::string, DevName)                       \
  LANG(Name)                                      \
  COL(std::string, Name_Ref)                      \
  COL(std::string, Color)

class DBC_Type_GuildPosition : public DBC_TypeRow<DBC_Type_GuildPosition> {
  DBC_TABLE(DBC_Type_GuildPosition)
};
