#pragma once
// Rows of the enumeration table "Type_EntryMemberStatus"; its ids are the values of Type_EntryMemberStatus.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_EntryMemberStatus.h"

#define DBC_Type_EntryMemberStatus_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                    \
  COL(std::string, DevName)                           \
  LANG(Name)                                          \
  COL(std::string, Name_Ref)                          \
  COL(std::string, Color)

class DBC_Type_EntryMemberStatus : public DBC_TypeRow<DBC_Type_EntryMemberStatus> {
  DBC_TABLE(DBC_Type_EntryMemberStatus)
};
