#pragma once
// Reserved: nothing changes into it.

#include "combat/auto/states/GGAutoPlayStateBase.h"

class GGAutoPlayStatePopupWait : public GGAutoPlayStateBase {};
