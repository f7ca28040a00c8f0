#pragma once
// A monster's state machine: every server event that reaches the monster
// (spawn, move, cast, hit, reaction, knocks, fall-down, death, despawn, boss
// introduction, emotion) asks for a state, and the state that begins picks
// the clip, waits for its end and decides what follows. It also answers
// whether the monster may stand, move, be hit or pause its animation.
//
// The fifteen states are made once, in Init, and live as long as the monster;
// a reused monster keeps them, so every state sets what it relies on when it
// begins. A refused change logs "State Change Fail. {0}" (the monster's scene
// object) and leaves the state as it was. Main thread only.

#include "core/GStateCtrl.h"
#include "world/monsters/states/eMonsterState.h"

class GMonster;
class GMonsterStateBase;

class GMonsterStateCtrl : public GStateCtrl<eMonsterState> {
 public:
  bool Init(GStateOwner owner) override;
  bool Change(eMonsterState state, std::any customData = {}, std::function<void()> onChangeStateFinish = {}) override;

  // True without a current state; otherwise the current state must allow the
  // target and answer true itself.
  bool CanStand();
  bool CanMove();
  bool CanHit();
  bool CanAnimationPause() const;

 private:
  GMonsterStateBase* Current() const;
  bool CanChangeTo(eMonsterState target, bool (GMonsterStateBase::*ownAnswer)() const);
};
