#pragma once
// The kinds of interface notifications that travel from a touched widget up to the
// window parts above it.

#include <cstdint>

#include "core/EnumNames.h"

#define G_NOTIFY_MSG_VALUES(X) \
  X(Select, 0) \
  X(Press, 1) \
  X(Click, 2) \
  X(DoubleClick, 3) \
  X(ToolTip, 4) \
  X(Key, 5) \
  X(Drop, 6) \
  X(Drag, 7) \
  X(DragStart, 8) \
  X(DragOver, 9) \
  X(DragOut, 10) \
  X(DragEnd, 11) \
  X(Change, 12) \
  X(ChangeSelectedTabItem, 13) \
  X(Max, 14)
G_ENUM(eNOTIFY_MSG, int32_t, G_NOTIFY_MSG_VALUES)
