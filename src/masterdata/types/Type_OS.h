#pragma once
// The device's operating system; the shop selects products by it (AOS on Android).

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_OS : int32_t {
  None = 0,
  AOS = 1,
  IOS = 2,
  Windows = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_OS)
