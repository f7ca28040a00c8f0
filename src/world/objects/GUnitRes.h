#pragma once
// The empty model: a world object drawn by nothing (a minion without a model
// template). It has no animation and finishes every animation request at once.

#include "world/objects/GObjectRes.h"

class GUnitRes : public GObjectRes {};
