#pragma once
// How an item slot answers a touch (its selection state).

#include <cstdint>

enum class Type_ItemSlotState : int32_t {
  None = 0,
  InventorySelectSellMode = 1,
  InventorySelectMode = 2,
  StoreSelectMode = 3,
  Custom = 4,
  Max = 5,
};
