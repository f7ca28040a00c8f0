#pragma once
// The base of the monster's states: the owner, the clip requests by motion
// and the answers a state gives to CanStand, CanMove, CanHit and
// CanAnimationPause (true unless a state says otherwise).

#include <string>

#include "core/GStateBase.h"
#include "world/animation/GAnimPlayInfo.h"
#include "world/monsters/GMonsterAnimName.h"
#include "world/monsters/states/eMonsterState.h"

class GMonster;

class GMonsterStateBase : public GStateBase<eMonsterState> {
 public:
  using eAnim = GMonsterAnimName::eAnim;

  virtual bool CanStand() const { return true; }
  virtual bool CanMove() const { return true; }
  virtual bool CanHit() const { return true; }
  virtual bool CanAnimationPause() const { return true; }

  GMonster* GetMonster();

 protected:
  // Plays the monster's clip of a motion (an empty name plays nothing and
  // answers false); fade and essential flag keep the request's defaults.
  bool ChangeMotion(GMonsterAnimName::eAnim anim, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd = {},
                    bool isForceReStart = false, float animSpeedRate = 1.0f);
  // The same with the clip "<AnimationName>_<animationName>".
  bool ChangeMotion(const std::string& animationName, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd = {},
                    bool isForceReStart = false, float animSpeedRate = 1.0f);
  // An end callback that calls the monster's Stand once its clip has played to
  // its end.
  GAnimPlayInfo::OnAnimationEnd StandWhenEnded();

 private:
  bool Play(const std::string& clip, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd, bool isForceReStart,
            float animSpeedRate);
  GMonster* m_Monster = nullptr;
};
