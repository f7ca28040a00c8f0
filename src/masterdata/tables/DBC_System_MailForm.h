#pragma once
// Rows of the table "System_MailForm": the look of system mails by kind
// (MailType, a Type_Mail value); the first row of a kind dresses its mails.
// Icon is a texture of the monster folder; Script is a format of two arguments
// (item name and count).

#include "masterdata/store/DBC_Base.h"

#define DBC_System_MailForm_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(int32_t, MailType)                       \
  COL(std::string, Icon)                       \
  LANG(SenderName)                             \
  LANG(TitleScript)                            \
  LANG(Script)

class DBC_System_MailForm : public DBC_Row<DBC_System_MailForm> {
  DBC_TABLE(DBC_System_MailForm)
};
