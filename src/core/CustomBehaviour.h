#pragma once
// The common base of the client's small components (state overrides, badges,
// resource ids, keyboard options). It adds nothing to the engine's behaviour.

#include "engine/Component.h"

class CustomBehaviour : public engine::Behaviour {};
