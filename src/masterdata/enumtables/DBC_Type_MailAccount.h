#pragma once
// Rows of the enumeration table "Type_MailAccount"; its ids are the values of Type_MailAccount.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_MailAccount.h"

#define DBC_Type_MailAccount_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(std::string, Color)

class DBC_Type_MailAccount : public DBC_TypeRow<DBC_Type_MailAccount> {
  DBC_TABLE(DBC_Type_MailAccount)
};
