#pragma once
// The windows world/ asks for (world/GWorldWindows.h), as the interface's
// window manager shows them. Without a window manager (before it is made,
// after it is gone) the calls do nothing. Bound at start-up by
// RegisterWidgetHooks.

#include "world/GWorldWindows.h"

class GUIWorldWindows : public GWorldWindows {
 public:
};
