#pragma once
// Rows of the enumeration table "Type_EntryMember"; its ids are the values of Type_EntryMember.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_EntryMember.h"

#define DBC_Type_EntryMember_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(std::string, Color)

class DBC_Type_EntryMember : public DBC_TypeRow<DBC_Type_EntryMember> {
  DBC_TABLE(DBC_Type_EntryMember)
};
