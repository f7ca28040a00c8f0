#pragma once
// Rows of the enumeration table "Type_Item"; its ids are the values of Type_Item.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Item.h"

#define DBC_Type_Item_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                       \
  COL(std::string, DevName)              \
  LANG(Name)                             \
  COL(std::string, Name_Ref)             \
  COL(std::string, Color)

class DBC_Type_Item : public DBC_TypeRow<DBC_Type_Item> {
  DBC_TABLE(DBC_Type_Item)
};
