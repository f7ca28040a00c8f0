#pragma once
// An empty window part of the bag screens.

#include "ui/framework/GUIWndBase.h"

class GUIBag : public GUIWndBase {};
