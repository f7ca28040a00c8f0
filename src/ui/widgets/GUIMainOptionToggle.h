#pragma once
// An option toggle of the main menu; it switches as the option button does.

#include "ui/widgets/GUIMainOptionBtn.h"

class GUIMainOptionToggle : public GUIMainOptionBtn {};
