#pragma once
// Rows of the enumeration table "Type_CardInven"; its ids are the values of Type_CardInven.
// BasicSlot: not read (the card collection fixes its capacity).

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_CardInven.h"

#define DBC_Type_CardInven_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                            \
  COL(std::string, DevName)                   \
  LANG(Name)                                  \
  COL(std::string, Name_Ref)                  \
  COL(int32_t, BasicSlot)                     \
  COL(std::string, Color)

class DBC_Type_CardInven : public DBC_TypeRow<DBC_Type_CardInven> {
  DBC_TABLE(DBC_Type_CardInven)
};
