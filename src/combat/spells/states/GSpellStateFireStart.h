#pragma once
// The fire begins: the unit stops if the spell says so, turns to its target, plays the fire's
// start clip once (without one it shoots at once) and the fire effect and sound; moves on to
// the loop when the clip ends.

#include "combat/spells/states/GSpellStateBase.h"

class GSpellStateFireStart : public GSpellStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

 private:
  bool m_isComplete = false;
};
