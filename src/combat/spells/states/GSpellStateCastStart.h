#pragma once
// The cast begins: the unit stops if the spell says so, turns to the cast's point, plays the
// cast's start clip once, locks the avatar's card hand and shows a monster's casting text; moves
// on to the loop when the clip ends (at once without it).

#include "combat/spells/states/GSpellStateBase.h"

class GMonster;

class GSpellStateCastStart : public GSpellStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

 private:
  // A strong monster's casting text ("preparing an attack", "... a defence").
  void ShowText(GMonster* monster, const DBC_Spell* row);
  bool m_isComplete = false;
};
