#pragma once
// Rows of the enumeration table "Type_Mail"; its ids are the values of Type_Mail.
// AccountType: the Type_MailAccount mailbox of the kind; ExpireTime: not read;
// MailCharge: gold price of one player mail (row FriendMail).

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Mail.h"

#define DBC_Type_Mail_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                       \
  COL(std::string, DevName)              \
  LANG(Name)                             \
  COL(std::string, Name_Ref)             \
  COL(std::string, Color)                \
  COL(int32_t, AccountType)              \
  COL(int32_t, ExpireTime)               \
  COL(int32_t, MailCharge)

class DBC_Type_Mail : public DBC_TypeRow<DBC_Type_Mail> {
  DBC_TABLE(DBC_Type_Mail)
};
