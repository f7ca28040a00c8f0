#pragma once
// Rows of the enumeration table "Type_CardFaction"; its ids are the values of Type_CardFaction.
// FactionIcon: sprite name of the faction mark.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_CardFaction.h"

#define DBC_Type_CardFaction_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(std::string, FactionIcon)                 \
  COL(std::string, Color)

class DBC_Type_CardFaction : public DBC_TypeRow<DBC_Type_CardFaction> {
  DBC_TABLE(DBC_Type_CardFaction)
};
