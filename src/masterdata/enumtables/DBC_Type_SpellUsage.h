#pragma once
// Rows of the enumeration table "Type_SpellUsage"; its ids are the values of Type_SpellUsage.
// CardBandImage: not read.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_SpellUsage.h"

#define DBC_Type_SpellUsage_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, CardBandImage)              \
  COL(std::string, Color)

class DBC_Type_SpellUsage : public DBC_TypeRow<DBC_Type_SpellUsage> {
  DBC_TABLE(DBC_Type_SpellUsage)
};
