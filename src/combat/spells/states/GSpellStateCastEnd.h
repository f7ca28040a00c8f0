#pragma once
// The cast is over: its end clip once, then waiting for the fire, a cancel or another spell.

#include "combat/spells/states/GSpellStateBase.h"

class GSpellStateCastEnd : public GSpellStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;
};
