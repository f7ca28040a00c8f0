#pragma once
// The info book's tab bar.

#include "ui/widgets/GUIMenuWndBase.h"

class GUIInfo_Menu : public GUIMenuWndBase {};
