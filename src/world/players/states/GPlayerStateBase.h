#pragma once
// The base of the player's states: the owner, the clip requests by action
// (the job's clip names) and the answers a state gives to CanStand, CanMove,
// CanHit and CanAnimationPause (true unless a state says otherwise).

#include <string>

#include "core/GStateBase.h"
#include "world/animation/GAnimPlayInfo.h"
#include "world/players/GPlayerAnimName.h"
#include "world/players/states/ePlayerState.h"

class GAvatarItemBooster;
class GPlayer;

class GPlayerStateBase : public GStateBase<ePlayerState> {
 public:
  using eAnim = GPlayerAnimName::eAnim;

  virtual bool CanStand() const { return true; }
  virtual bool CanMove() const { return true; }
  virtual bool CanHit() const { return true; }
  virtual bool CanAnimationPause() const { return true; }

  GPlayer* GetPlayer();

 protected:
  bool ChangeMotion(eAnim enumValue, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd = {},
                    bool isForceReStart = false, float animSpeedRate = 1.0f);
  // The clip of the job's name for an action given by name ("CH_<Job>_<name>").
  bool ChangeMotion(const std::string& animationName, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd = {},
                    bool isForceReStart = false, float animSpeedRate = 1.0f);
  // An end callback that calls the player's Stand once its clip has played to
  // its end.
  GAnimPlayInfo::OnAnimationEnd StandWhenEnded();
  // The booster, when the player is in booster mode and has one.
  GAvatarItemBooster* BoosterInMode();
  // The player's shadow, except for models shown in windows.
  void ShowShadow(bool isShow);

 private:
  bool Play(const std::string& clip, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd, bool isForceReStart,
            float animSpeedRate);
  GPlayer* m_Player = nullptr;
};
