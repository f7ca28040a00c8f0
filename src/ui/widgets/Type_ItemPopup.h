#pragma once
// The sides of the item information popups; only Left and Right open anything.

#include <cstdint>

enum class Type_ItemPopup : int32_t { Left = 0, Right = 1, Item = 2, Both = 3, Max = 4 };
