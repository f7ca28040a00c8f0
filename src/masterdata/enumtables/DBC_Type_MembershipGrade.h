#pragma once
// Rows of the enumeration table "Type_MembershipGrade"; its ids are the values of Type_MembershipGrade.
// NameEng_Lang: a second content-text key (not read).

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MembershipGrade.h"

#define DBC_Type_MembershipGrade_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                  \
  COL(std::string, DevName)                         \
  LANG(Name)                                        \
  LANG(NameEng)                                     \
  COL(std::string, Name_Ref)                        \
  COL(std::string, Color)

class DBC_Type_MembershipGrade : public DBC_TypeRow<DBC_Type_MembershipGrade> {
  DBC_TABLE(DBC_Type_MembershipGrade)
};
