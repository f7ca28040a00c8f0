#pragma once
// A stage was won; the return to the open field goes on.

#include "combat/auto/states/GGAutoPlayStateBase.h"

class GGAutoPlayStateStageResult : public GGAutoPlayStateBase {};
