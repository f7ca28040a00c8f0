#pragma once
// Kinds of the members of a stage entry.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_EntryMember : int32_t {
  None = 0,
  Player = 1,
  GM = 2,
  Account = 3,
  Group = 4,
  Max = 5,
};
G_ENUM_NAMES(Type_EntryMember)
