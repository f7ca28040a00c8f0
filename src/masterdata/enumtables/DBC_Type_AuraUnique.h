#pragma once
// Rows of the enumeration table "Type_AuraUnique"; its ids are the values of Type_AuraUnique.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_AuraUnique.h"

#define DBC_Type_AuraUnique_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, Color)

class DBC_Type_AuraUnique : public DBC_TypeRow<DBC_Type_AuraUnique> {
  DBC_TABLE(DBC_Type_AuraUnique)
};
