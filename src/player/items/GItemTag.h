#pragma once
// A marker component that object templates of item widgets may carry; it does
// nothing.

#include "engine/Component.h"

class GItemTag : public engine::Behaviour {};
