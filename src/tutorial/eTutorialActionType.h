#pragma once
// What a tutorial step that shows a window waits for: its script alone, a
// widget it points at, or a click on the widget. Templates store the numbers.

#include <cstdint>

enum class eTutorialActionType : int32_t { OnlyScript = 0, FocusUI = 1, ClickButton = 2 };
