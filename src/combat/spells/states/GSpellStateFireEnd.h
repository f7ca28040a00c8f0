#pragma once
// The fire is over: its end clip once, then the spell's phases complete.

#include "combat/spells/states/GSpellStateBase.h"

class GSpellStateFireEnd : public GSpellStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

 private:
  bool m_isComplete = false;
};
