#pragma once
// Rows of the enumeration table "Type_GuildMark"; its ids are the values of Type_GuildMark.
// GuildMark: sprite name of the emblem; ChangePrice: crystals to change to it.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_GuildMark.h"

#define DBC_Type_GuildMark_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(std::string, GuildMark)                 \
  COL(std::string, Color)                     \
  COL(int32_t, ChangePrice)

class DBC_Type_GuildMark : public DBC_TypeRow<DBC_Type_GuildMark> {
  DBC_TABLE(DBC_Type_GuildMark)

  // ChangePrice of the emblem; -1 (no change offered) when it has no row.
  static int32_t GetChangePrice(Type_GuildMark mark);
};
