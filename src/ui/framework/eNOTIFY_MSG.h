#pragma once
// The kinds of interface notifications that travel from a touched widget up to the
// window parts above it.

#include <cstdint>

#include "core/EnumNames.h"

enum class eNOTIFY_MSG : int32_t {
  Select = 0,
  Press = 1,
  Click = 2,
  DoubleClick = 3,
  ToolTip = 4,
  Key = 5,
  Drop = 6,
  Drag = 7,
  DragStart = 8,
  DragOver = 9,
  DragOut = 10,
  DragEnd = 11,
  Change = 12,
  ChangeSelectedTabItem = 13,
  Max = 14,
};
G_ENUM_NAMES(eNOTIFY_MSG)
