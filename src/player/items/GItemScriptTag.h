#pragma once
// A marker component that object templates of item descriptions may carry; it
// does nothing.

#include "engine/Component.h"

class GItemScriptTag : public engine::Behaviour {};
