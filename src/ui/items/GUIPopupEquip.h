#pragma once
// The item information popup that the left and right item windows carry.

#include "ui/items/GUIPopupBase.h"

class GUIPopupEquip : public GUIPopupBase {};
