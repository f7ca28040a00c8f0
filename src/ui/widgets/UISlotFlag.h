#pragma once
// The behaviour flags of touchable slot controls (GUICtrl_Base).

#include <cstdint>

#include "core/EnumFlags.h"

enum class UISlotFlag : int32_t {
  None = 0,
  BaseMovement = 1,   // press feedback: shrink while pressed, scale back after
  ClickHitable = 2,   // clicks are counted
  LogTapHitable = 4,  // long taps are counted
  Dragable = 8,
  SelectShow = 16,
  MessageShow = 32,
  Swap = 64,
};
G_ENUM_FLAGS(UISlotFlag)
