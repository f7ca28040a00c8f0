#pragma once
// The playing entry of one clip in an animation component: time, speed,
// weight, wrap mode. Shared by the component and whoever holds it; a queued
// copy leaves the component once it has played or faded out, and `RemoveClip`
// removes the states of a clip (`inComponent()` then reads false).

#include <memory>

#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimationBlendMode { Blend = 0, Additive = 1 };

class AnimationState {
 public:
  const std::string& name() const { return m_name; }
  const std::shared_ptr<AnimationClip>& clip() const { return m_clip; }
  float length() const { return m_clip ? m_clip->length : 0.0f; }

  // Seconds played. A looping state's time keeps growing past the length.
  float time = 0;
  float speed = 1;
  float weight = 0;
  bool enabled = false;  // playing
  WrapMode wrapMode = WrapMode::Once;
  int layer = 0;
  AnimationBlendMode blendMode = AnimationBlendMode::Blend;

  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
  void SetNormalizedTime(float t) { time = t * length(); }
  // True for the copies that a queued cross-fade or queued play makes.
  bool isQueuedCopy() const { return m_queued; }
  bool inComponent() const { return !m_removed; }

 private:
  friend class Animation;
  std::string m_name;
  std::shared_ptr<AnimationClip> m_clip;
  bool m_queued = false;
  // Cross-fade: the weight moves toward the target by `m_fadeRate` per second.
  float m_targetWeight = 0;
  float m_fadeRate = 0;
  bool m_stopWhenFaded = false;
  bool m_waiting = false;  // queued to play after the others complete
  bool m_endReported = false;
  bool m_removed = false;  // leaves the component at the end of the current walk
  float m_fadeLength = 0;  // of a queued copy, used when it starts
  int m_playMode = 0;
};

}  // namespace engine
