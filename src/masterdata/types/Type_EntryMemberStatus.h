#pragma once
// States of the members of a stage entry.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_ENTRY_MEMBER_STATUS_VALUES(X) \
  X(None, 0) \
  X(Preparing, 1) \
  X(Ready, 2) \
  X(Reject, 3) \
  X(Max, 4)
G_ENUM(Type_EntryMemberStatus, int32_t, G_TYPE_ENTRY_MEMBER_STATUS_VALUES)
