#pragma once
// The resting state right after the host is initialised: it drops the
// selection and the drag flag and takes nothing.

#include "ui/cards/hand/GCardState.h"

class GCardStateNone : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
};
