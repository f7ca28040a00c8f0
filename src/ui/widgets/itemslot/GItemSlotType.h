#pragma once
// The sizes of item slots; each has its own slot template.

#include <cstdint>

enum class GItemSlotType : int32_t { None = 0, Big = 1, Medium = 2, Small = 3, HolyStone = 4 };
