#pragma once
// A marker component of success effect templates; it does nothing itself.

#include "engine/Component.h"

class GSuccessEffect : public engine::Behaviour {};
