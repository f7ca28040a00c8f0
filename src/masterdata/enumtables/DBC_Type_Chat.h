#pragma once
// Rows of the enumeration table "Type_Chat"; its ids are the values of Type_Chat.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Chat.h"

#define DBC_Type_Chat_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                       \
  COL(std::string, DevName)              \
  LANG(Name)                             \
  COL(std::string, Name_Ref)             \
  COL(std::string, Color)

class DBC_Type_Chat : public DBC_TypeRow<DBC_Type_Chat> {
  DBC_TABLE(DBC_Type_Chat)
};
