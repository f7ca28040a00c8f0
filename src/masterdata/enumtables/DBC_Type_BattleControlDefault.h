#pragma once
// Rows of the enumeration table "Type_BattleControlDefault"; its ids are the values of Type_BattleControlDefault.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_BattleControlDefault.h"

#define DBC_Type_BattleControlDefault_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                       \
  COL(std::string, DevName)                              \
  LANG(Name)                                             \
  COL(std::string, Name_Ref)                             \
  COL(std::string, Color)

class DBC_Type_BattleControlDefault : public DBC_TypeRow<DBC_Type_BattleControlDefault> {
  DBC_TABLE(DBC_Type_BattleControlDefault)
};
