#pragma once
// Shows `On` or `Off` by a flag.

#include "engine/Component.h"
#include "ui/widgets/GUIOnOffPair.h"

class GUIButtonSwap : public engine::Behaviour, public GUIOnOffPair {
 public:
  void SetOn(bool isShow) { Show(isShow); }
};
