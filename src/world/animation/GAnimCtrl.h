#pragma once
// Drives one animation component: starts the clip a play request names,
// restarting it or cross-fading into it, sets its looping and speed, pauses
// and resumes, switches the component's culling, and tells the request's end
// callback when a one-shot clip is about to end (its fade time before the
// clip's end, counted by this control from frame time x speed) or is cut off
// by the next request (isSkip true; false for a looping request).
//
// Clips handed over before the component is known wait and join it at Init.
// The control keeps a weak handle of the component; a component destroyed
// under it reads as none. Main thread only.

#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/anim/Animation.h"
#include "world/animation/GAnimPlayInfo.h"

class GAnimCtrl {
 public:
  enum class eState : int32_t { None = 0, Play = 1, Complete = 2, Max = 3 };

  // False (with a warning) without a component; the component is kept either way.
  bool Init(engine::Animation* animation);
  void Destroy();
  // Without a component the clip waits under its name (the first one waiting
  // for a name stays); with one it joins unless the name is taken.
  void AddClip(const std::shared_ptr<engine::AnimationClip>& clip, const std::string& name);
  bool IsSafe() const { return m_Animation.Get() != nullptr; }
  void Reset();
  void SetPause(bool isPause);
  bool IsPause() const { return m_IsPause; }
  float GetSpeedRate() const { return m_IsPause ? 0.0f : m_SpeedRate; }
  engine::Animation* GetAnimation() const { return m_Animation.Get(); }
  void CullModeAlwaysOn();
  void CullModeAlwaysOff();
  // End detection; the owner calls it once per frame.
  void Update(float deltaTime);
  void OnAnimationEnd(bool isSkip);
  // True when the clip started (or the control is paused: nothing changes
  // then); false for a missing component or clip.
  bool ChangeAnimation(const GAnimPlayInfo& info);
  std::shared_ptr<engine::AnimationClip> GetAnimClip(const GAnimPlayInfo& info) const;

  eState GetState() const { return m_State; }
  const std::shared_ptr<engine::AnimationState>& GetCurrentState() const { return m_CurrentState; }
  const std::string& GetCurrentName() const { return m_info.m_AnimationName; }
  float GetCurrentTime() const { return m_CurrentTime; }

 private:
  engine::Ref<engine::Animation> m_Animation;
  GAnimPlayInfo m_info;
  bool m_HasInfo = false;
  std::shared_ptr<engine::AnimationState> m_CurrentState;
  float m_CurrentTime = 0;
  float m_SpeedRate = 1;
  eState m_State = eState::None;
  bool m_IsPause = false;
  engine::AnimationCullingType m_DefaultCullType = engine::AnimationCullingType::BasedOnRenderers;
  std::map<std::string, std::shared_ptr<engine::AnimationClip>> m_RequestAddList;
};
