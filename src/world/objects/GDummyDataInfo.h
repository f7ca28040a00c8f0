#pragma once
// The level state of an item slot, as the item promotion and reinforcement
// windows keep it.

#include <cstdint>

struct GDummyDataInfo {
  int32_t Slot = 0;
  int32_t Lev = 0;
  int32_t Exp = 0;
  int32_t TableId = 0;
  int32_t School = 0;
  int32_t SlotCount = 0;
};
