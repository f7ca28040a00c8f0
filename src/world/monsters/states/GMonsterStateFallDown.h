#pragma once
// FallDown (GUnitStateFallDown): down for the change's time, then up again.

#include "world/monsters/states/GMonsterStateBase.h"
#include "world/objects/GUnitStateFallDown.h"

class GMonsterStateFallDown : public GUnitStateFallDown<GMonsterStateBase> {};
