#pragma once
// Mailboxes.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MailAccount : int32_t {
  None = 0,
  CharacterMail = 1,
  AccountMail = 2,
  FriendMail = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_MailAccount)
