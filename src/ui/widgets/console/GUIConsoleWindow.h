#pragma once
// The developer console: a plain window whose template lists text rows and
// button rows in recycling lists.

#include "ui/framework/GUIWindowBase.h"

class GUIConsoleWindow : public GUIWindow {};
