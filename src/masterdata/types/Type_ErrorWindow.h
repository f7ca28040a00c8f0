#pragma once
// How an error message is presented: a one-line notice or a message window.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_ERROR_WINDOW_VALUES(X) \
  X(None, 0) \
  X(LineMessage, 1) \
  X(WindowMessage, 2) \
  X(Max, 3)
G_ENUM(Type_ErrorWindow, int32_t, G_TYPE_ERROR_WINDOW_VALUES)
