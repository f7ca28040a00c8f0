#pragma once
// The base of a spell machine's states: the machine, its unit and its current
// spell, and the helpers the phases share (the move stop a spell asks for, the
// phase's clip).

#include <memory>

#include "combat/spells/eSpellState.h"
#include "core/GStateBase.h"
#include "world/animation/GAnimPlayInfo.h"

class DBC_Spell;
class GSpellData;
class GSpellStateCtrl;
class GUnit;

class GSpellStateBase : public GStateBase<eSpellState> {
 public:
  GSpellStateCtrl* SpellStateCtrl() const;
  GUnit* GetUnit() const;
  GSpellData* GetSpellData() const;
  // The current spell's row; a warning and none without a current spell.
  const DBC_Spell* GetSpellTable() const;

 protected:
  // Stops a moving unit where it stands when the spell says so.
  void CheckMoveStop();
  // Plays the current spell's clip of `state`; whether it started.
  bool ChangeMotion(eSpellState state, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd);
  // An end callback that marks the phase complete.
  GAnimPlayInfo::OnAnimationEnd MarkComplete(bool& flag);

 private:
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
