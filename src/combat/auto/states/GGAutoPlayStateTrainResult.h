#pragma once
// A training battle was won; the return to the open field goes on.

#include "combat/auto/states/GGAutoPlayStateBase.h"

class GGAutoPlayStateTrainResult : public GGAutoPlayStateBase {};
