#pragma once
// The info book's tab bar.

#include "ui/widgets/menu/GUIMenuWndBase.h"

class GUIInfo_Menu : public GUIMenuWndBase {};
