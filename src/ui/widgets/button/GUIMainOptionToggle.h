#pragma once
// An option toggle of the main menu; it switches as the option button does.

#include "ui/widgets/button/GUIMainOptionBtn.h"

class GUIMainOptionToggle : public GUIMainOptionBtn {};
