#pragma once
// The position of a two-state button in its window's button row.

#include <cstdint>

enum class BUTTONIDX : int32_t { BUTTON1 = 0, BUTTON2 = 1, BUTTON3 = 2, BUTTON4 = 3, BUTTON5 = 4 };
