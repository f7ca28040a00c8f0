#pragma once
// FallDown (GUnitStateFallDown): down for the change's time, then up again.

#include "world/players/states/GPlayerStateBase.h"
#include "world/objects/GUnitStateFallDown.h"

class GPlayerStateFallDown : public GUnitStateFallDown<GPlayerStateBase> {};
