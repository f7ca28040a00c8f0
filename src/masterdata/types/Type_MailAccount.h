/*
 * Numbers three mailboxes. FriendMail is 3 here but 11 in Type_Mail.
 */
#pragma once
// Mailboxes.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MAIL_ACCOUNT_VALUES(X) \
  X(None, 0) \
  X(CharacterMail, 1) \
  X(AccountMail, 2) \
  X(FriendMail, 3) \
  X(Max, 4)
G_ENUM(Type_MailAccount, int32_t, G_TYPE_MAIL_ACCOUNT_VALUES)
