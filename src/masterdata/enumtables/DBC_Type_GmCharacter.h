#pragma once
// Rows of the enumeration table "Type_GmCharacter"; its ids are the values of Type_GmCharacter.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_GmCharacter.h"

#define DBC_Type_GmCharacter_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(std::string, Color)

class DBC_Type_GmCharacter : public DBC_TypeRow<DBC_Type_GmCharacter> {
  DBC_TABLE(DBC_Type_GmCharacter)
};
