#pragma once
// Rows of the enumeration table "Type_NpcState"; its ids are the values of Type_NpcState.
// The table declares no primary key: single rows are looked up by their ID column.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_NpcState.h"

#define DBC_Type_NpcState_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                           \
  COL(std::string, DevName)                  \
  LANG(Name)                                 \
  COL(std::string, Name_Ref)                 \
  COL(std::string, Color)

class DBC_Type_NpcState : public DBC_TypeRow<DBC_Type_NpcState> {
  DBC_TABLE(DBC_Type_NpcState)

  static constexpr bool HasPrimaryKey = false;
};
