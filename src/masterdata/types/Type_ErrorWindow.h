#pragma once
// How an error message is presented: a one-line notice or a message window.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ErrorWindow : int32_t {
  None = 0,
  LineMessage = 1,
  WindowMessage = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_ErrorWindow)
