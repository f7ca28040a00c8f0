#pragma once
// The windows handlers/ asks for (handlers/GHandlerWindows.h), as the interface's
// window manager shows them. Without a window manager (before it is made,
// after it is gone) the calls do nothing. Bound at start-up by
// RegisterWidgetHooks.

#include "handlers/GHandlerWindows.h"

class GUIHandlerWindows : public GHandlerWindows {
 public:
};
