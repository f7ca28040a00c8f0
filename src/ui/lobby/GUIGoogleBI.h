#pragma once
// A third brand page with the base page's fades; the start-up chain does not show it.

#include "ui/lobby/GUIBIBase.h"

class GUIGoogleBI : public GUIBIBase {};
