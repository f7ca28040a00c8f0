#pragma once
// States of the members of a stage entry.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_EntryMemberStatus : int32_t {
  None = 0,
  Preparing = 1,
  Ready = 2,
  Reject = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_EntryMemberStatus)
