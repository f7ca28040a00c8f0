#pragma once
// Rows of the enumeration table "Type_DifficultyBattle"; its ids are the values of Type_DifficultyBattle.
// Icon: sprite name of the difficulty icon.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_DifficultyBattle.h"

#define DBC_Type_DifficultyBattle_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                   \
  COL(std::string, DevName)                          \
  LANG(Name)                                         \
  COL(std::string, Name_Ref)                         \
  COL(std::string, Color)                            \
  COL(std::string, Icon)

class DBC_Type_DifficultyBattle : public DBC_TypeRow<DBC_Type_DifficultyBattle> {
  DBC_TABLE(DBC_Type_DifficultyBattle)
};
