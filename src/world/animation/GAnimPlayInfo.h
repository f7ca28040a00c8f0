#pragma once
// An animation request: which clip, looping or once, the cross-fade, the end
// callback (told whether the clip was skipped: replaced before its end) and
// the playing speed.

#include <functional>
#include <string>

struct GAnimPlayInfo {
  using OnAnimationEnd = std::function<void(bool isSkip)>;

  std::string m_AnimationName;
  bool m_IsLoop = false;
  float m_FadeTime = 0.25f;
  OnAnimationEnd m_OnAnimationEnd;
  bool m_ForceRestart = false;
  bool m_IsEssential = true;
  float m_AnimSpeedRate = 1.0f;

  GAnimPlayInfo() = default;
  GAnimPlayInfo(std::string name, bool isLoop, OnAnimationEnd onEnd = {})
      : m_AnimationName(std::move(name)), m_IsLoop(isLoop), m_OnAnimationEnd(std::move(onEnd)) {}
};
