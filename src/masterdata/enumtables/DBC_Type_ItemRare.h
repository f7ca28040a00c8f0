#pragma once
// Rows of the enumeration table "Type_ItemRare"; its ids are the values of Type_ItemRare.
// IconFrame: sprite name of the grade frame behind an item icon.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ItemRare.h"

#define DBC_Type_ItemRare_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                           \
  COL(std::string, DevName)                  \
  LANG(Name)                                 \
  COL(std::string, Name_Ref)                 \
  COL(std::string, IconFrame)                \
  COL(std::string, Color)

class DBC_Type_ItemRare : public DBC_TypeRow<DBC_Type_ItemRare> {
  DBC_TABLE(DBC_Type_ItemRare)
};
