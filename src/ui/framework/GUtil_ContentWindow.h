#pragma once
// The content shortcut of a window row: the command the row names.

#include "masterdata/types/Type_UIWindow.h"

namespace GUtil {

// Runs the window row's shortcut command; without a row only logs a warning.
void GoContentWindow(Type_UIWindow window);

}  // namespace GUtil
