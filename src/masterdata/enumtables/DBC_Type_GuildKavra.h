#pragma once
// Rows of the enumeration table "Type_GuildKavra"; its ids are the values of Type_GuildKavra.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_GuildKavra.h"

#define DBC_Type_GuildKavra_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, Color)

class DBC_Type_GuildKavra : public DBC_TypeRow<DBC_Type_GuildKavra> {
  DBC_TABLE(DBC_Type_GuildKavra)
};
