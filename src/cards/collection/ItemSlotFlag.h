#pragma once
// The flag state of cards and items in slots.

#include <cstdint>

#include "core/EnumFlags.h"

enum class ItemSlotFlag : int32_t {
  None = 0,
  NotAvaliable = 1,
  Protected = 2,
  Used = 4,
  NewArrival = 8,
  NAEquip = 16,
};
G_ENUM_FLAGS(ItemSlotFlag)
