#pragma once
// Rows of the table "Membership_Mileage": one per membership grade; the byte
// ID is the Type_MembershipGrade value (readers use it, not MembershipGrade).

#include "masterdata/store/DBC_Base.h"

#define DBC_Membership_Mileage_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                \
  COL(int32_t, MembershipGrade)                   \
  COL(int32_t, RequireEXP)                        \
  COL(int32_t, Mileage)                           \
  COL(int32_t, BenefitMaxCount)                   \
  COL(std::string, Icon)

class DBC_Membership_Mileage : public DBC_Row<DBC_Membership_Mileage> {
  DBC_TABLE(DBC_Membership_Mileage)
};
