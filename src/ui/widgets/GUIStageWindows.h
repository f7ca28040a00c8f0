#pragma once
// The windows stage/ asks for (stage/GStageWindows.h), as the interface's
// window manager shows them. Without a window manager (before it is made,
// after it is gone) the calls do nothing. Bound at start-up by
// RegisterWidgetHooks.

#include "stage/GStageWindows.h"

class GUIStageWindows : public GStageWindows {
 public:
};
