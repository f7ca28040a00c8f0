#pragma once
// The fire goes on: the loop clip until the server ends the channel (or a cancel or another
// spell); without it the phase moves on at once.

#include "combat/spells/states/GSpellStateBase.h"

class GSpellStateFireLoop : public GSpellStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

 private:
  bool m_isComplete = false;
};
