#pragma once
// Rows of the enumeration table "Type_DifficultyParty"; its ids are the values of Type_DifficultyParty.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_DifficultyParty.h"

#define DBC_Type_DifficultyParty_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                  \
  COL(std::string, DevName)                         \
  LANG(Name)                                        \
  COL(std::string, Name_Ref)                        \
  COL(std::string, Color)

class DBC_Type_DifficultyParty : public DBC_TypeRow<DBC_Type_DifficultyParty> {
  DBC_TABLE(DBC_Type_DifficultyParty)
};
