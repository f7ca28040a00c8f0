#pragma once
// The publisher's brand intro: the base page's fades.

#include "ui/lobby/GUIBIBase.h"

class GUIDorlaBI : public GUIBIBase {};
