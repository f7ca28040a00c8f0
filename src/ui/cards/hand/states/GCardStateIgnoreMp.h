#pragma once
// The inert state the server's CARD_IGNORE_MP enters: it takes no touch and no
// record; only the next message or battle start leaves it.

#include "ui/cards/hand/GCardState.h"

class GCardStateIgnoreMp : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* /*owner*/, const CardStateArg& /*arg*/) override {}
};
