#pragma once
// Rows of the enumeration table "Type_League"; its ids are the values of Type_League.
// LeagueIcon, LeagueNumIcon: sprite names of the emblem and of the tier number.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_League.h"

#define DBC_Type_League_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                         \
  COL(std::string, DevName)                \
  LANG(Name)                               \
  COL(std::string, Name_Ref)               \
  COL(std::string, LeagueIcon)             \
  COL(std::string, LeagueNumIcon)          \
  COL(std::string, Color)

class DBC_Type_League : public DBC_TypeRow<DBC_Type_League> {
  DBC_TABLE(DBC_Type_League)
};
