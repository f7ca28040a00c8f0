#pragma once
// An empty window part of the attribute screens.

#include "ui/framework/GUIWndBase.h"

class GUIAttribute : public GUIWndBase {};
