#pragma once
// A marker component of character scenes: no fields, no behaviour.

#include "engine/Component.h"

class GCharacterMoveLine : public engine::Behaviour {};
