#pragma once
// A marker component of the blessing window's layout; it does nothing.

#include "engine/Component.h"

class GUIBlessBuff_Frame : public engine::Behaviour {};
