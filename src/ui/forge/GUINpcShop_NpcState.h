#pragma once
// A marker of the NPC shops' templates (the shop keeper's state); no behaviour.

#include "engine/Component.h"

class GUINpcShop_NpcState : public engine::Behaviour {};
