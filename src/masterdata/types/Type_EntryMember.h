#pragma once
// Kinds of the members of a stage entry.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_ENTRY_MEMBER_VALUES(X) \
  X(None, 0) \
  X(Player, 1) \
  X(GM, 2) \
  X(Account, 3) \
  X(Group, 4) \
  X(Max, 5)
G_ENUM(Type_EntryMember, int32_t, G_TYPE_ENTRY_MEMBER_VALUES)
