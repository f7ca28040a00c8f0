/*
 * Ends an animation request inside the call itself, so the callback runs before ChangeAnimation
 * returns.
 */
#include "world/objects/GObjectRes.h"

bool GObjectRes::ChangeAnimation(const GAnimPlayInfo& info) {
  if (info.m_OnAnimationEnd) info.m_OnAnimationEnd(true);
  return true;
}

std::shared_ptr<engine::AnimationClip> GObjectRes::GetAnimClip(const GAnimPlayInfo& /*info*/) { return nullptr; }
