#pragma once
// A placeholder of the popup templates: no fields and no behaviour.

#include "ui/framework/GUIWindowBase.h"

class GUIPopupWindow : public GUIWindow {};
