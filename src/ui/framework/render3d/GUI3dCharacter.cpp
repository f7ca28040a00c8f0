/*
 * Wraps each clip in a GAnimPlayInfo and chooses what follows it: a loop is stored, while a
 * one-shot gets the caller's callback or a handler leading to OnAnimationEnd, which replays the
 * stored loop.
 */
#include "ui/framework/render3d/GUI3dCharacter.h"

#include "engine/Object.h"
#include "world/objects/GObjectResProxy.h"

bool GUI3dCharacter::Create(const std::shared_ptr<GObjectData>& objectData) {
  GUI3dObject::Create(objectData);
  UpdateUICharacterPos();
  return true;
}

void GUI3dCharacter::UpdateUICharacterPos() { m_ObjectRes->SetUICharacterPos(GetPos()); }

bool GUI3dCharacter::ChangeMotion(const std::string& animationName, bool isLoop,
                                  GAnimPlayInfo::OnAnimationEnd onFuncAnimationEnd) {
  GAnimPlayInfo info(animationName, isLoop);
  info.m_FadeTime = kMotionFadeTime;
  // A callback passed along with a looping clip is not used.
  if (isLoop) {
    m_LastLoopAnimInfo = info;
  } else if (onFuncAnimationEnd) {
    info.m_OnAnimationEnd = std::move(onFuncAnimationEnd);
  } else {
    engine::Ref<GUI3dCharacter> self(this);
    info.m_OnAnimationEnd = [self](bool isSkip) {
      // Looked up when the clip ends, so a null Ref makes this do nothing.
      if (GUI3dCharacter* c = self.Get()) c->OnAnimationEnd(isSkip);
    };
  }
  return ChangeAnimation(info);
}

void GUI3dCharacter::OnAnimationEnd(bool isSkip) {
  if (isSkip || !m_LastLoopAnimInfo) return;
  ChangeAnimation(*m_LastLoopAnimInfo);
}
