#pragma once
// Emotion: no behaviour of its own (nothing asks for it).

#include "world/npcs/states/GNpcStateBase.h"

class GNpcStateEmotion : public GNpcStateBase {
};
