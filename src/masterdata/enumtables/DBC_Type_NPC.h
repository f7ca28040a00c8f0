#pragma once
// Rows of the enumeration table "Type_NPC"; its ids are the values of Type_NPC.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_NPC.h"

#define DBC_Type_NPC_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                      \
  COL(std::string, DevName)             \
  LANG(Name)                            \
  COL(std::string, Name_Ref)            \
  COL(std::string, Color)

class DBC_Type_NPC : public DBC_TypeRow<DBC_Type_NPC> {
  DBC_TABLE(DBC_Type_NPC)
};
