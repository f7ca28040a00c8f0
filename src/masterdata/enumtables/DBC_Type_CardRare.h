#pragma once
// Rows of the enumeration table "Type_CardRare"; its ids are the values of Type_CardRare.
// CardFrame: not read.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_CardRare.h"

#define DBC_Type_CardRare_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                           \
  COL(std::string, DevName)                  \
  LANG(Name)                                 \
  COL(std::string, Name_Ref)                 \
  COL(std::string, CardFrame)                \
  COL(std::string, Color)

class DBC_Type_CardRare : public DBC_TypeRow<DBC_Type_CardRare> {
  DBC_TABLE(DBC_Type_CardRare)
};
