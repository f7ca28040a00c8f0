#pragma once
// What a material widget shows: only items draw a name and an icon.

#include <cstdint>

enum class eTextureType : int32_t { None = 0, Cards = 1, HolyStone = 2, Item = 3 };
