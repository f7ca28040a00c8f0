/*
 * Gives the player's states their shared helpers. A clip request, by action or by name, is turned
 * into the job's clip name, packed with its loop, restart and speed settings into a GAnimPlayInfo
 * and passed to the player. The owner is found through the state control and then remembered.
 */
#include "world/players/states/GPlayerStateBase.h"

#include "world/avatar/GAvatarItemBooster.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GPlayer.h"

// Looked up on first use; while there is no state control the result is null and the next call
// tries again.
GPlayer* GPlayerStateBase::GetPlayer() {
  if (!m_Player && m_stateCtrl) m_Player = m_stateCtrl->GetOwner<GPlayer>();
  return m_Player;
}

bool GPlayerStateBase::ChangeMotion(eAnim enumValue, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd,
                                    bool isForceReStart, float animSpeedRate) {
  GPlayer* player = GetPlayer();
  if (!player) return false;
  // An action out of range arrives here as an empty clip name and is still passed on to the
  // player.
  return Play(GPlayerAnimName::Get()->GetAnimName(player->GetJob(), enumValue), isLoop, std::move(onAnimationEnd),
              isForceReStart, animSpeedRate);
}

bool GPlayerStateBase::ChangeMotion(const std::string& animationName, bool isLoop,
                                    GAnimPlayInfo::OnAnimationEnd onAnimationEnd, bool isForceReStart,
                                    float animSpeedRate) {
  GPlayer* player = GetPlayer();
  if (!player) return false;
  return Play(GPlayerAnimName::Get()->BuildAnimName(player->GetJob(), animationName), isLoop,
              std::move(onAnimationEnd), isForceReStart, animSpeedRate);
}

// Needs an owner: both ChangeMotion overloads check for one before they come here.
bool GPlayerStateBase::Play(const std::string& clip, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd,
                            bool isForceReStart, float animSpeedRate) {
  GAnimPlayInfo info(clip, isLoop, std::move(onAnimationEnd));
  info.m_ForceRestart = isForceReStart;
  info.m_AnimSpeedRate = animSpeedRate;
  return GetPlayer()->ChangeAnimation(info);
}

// A clip that was cut off (isSkip) does not call Stand, so it cannot push aside whatever replaced
// it. The callback holds this state's pointer, so the state must outlive the clip request.
GAnimPlayInfo::OnAnimationEnd GPlayerStateBase::StandWhenEnded() {
  return [this](bool isSkip) {
    if (!isSkip) GetPlayer()->Stand();
  };
}

// Uses the player without a null check, so call it only once the state has an owner; ShowShadow
// has the same condition.
GAvatarItemBooster* GPlayerStateBase::BoosterInMode() {
  GPlayer* player = GetPlayer();
  return player->IsBoosterMode() ? player->GetBoosterItem() : nullptr;
}

void GPlayerStateBase::ShowShadow(bool isShow) {
  GPlayer* player = GetPlayer();
  if (!player->IsUI3dPlayer()) player->GetObjectRes()->ShowShadow(isShow);
}
