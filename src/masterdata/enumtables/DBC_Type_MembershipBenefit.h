#pragma once
// Rows of the enumeration table "Type_MembershipBenefit"; its ids are the values of Type_MembershipBenefit.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MembershipBenefit.h"

#define DBC_Type_MembershipBenefit_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                    \
  COL(std::string, DevName)                           \
  LANG(Name)                                          \
  COL(std::string, Name_Ref)                          \
  COL(std::string, Color)

class DBC_Type_MembershipBenefit : public DBC_TypeRow<DBC_Type_MembershipBenefit> {
  DBC_TABLE(DBC_Type_MembershipBenefit)
};
