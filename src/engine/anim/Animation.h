#pragma once
// The named-clip animation component: clips by name, each with its playing
// state, played, stopped and cross-faded by name.
//
// Each frame (the engine's animation phase, after Update and the routines) the
// component advances every playing state by the scaled frame time × its speed
// and moves cross-fade weights. A state that wraps Once stops at its clip's end
// (time back to 0); ClampForever holds the end and keeps playing; Loop and
// PingPong play on. Reaching the end of a clip is reported to `onClipEnd`
// once per play of a non-looping state (with the state's time at the clip's
// length) and at the end of every pass of a looping one. A queued copy
// (CrossFadeQueued, PlayQueued) leaves the component once it has stopped.
//
// States are shared: a holder keeps a state it was given after the state has
// left the component (a finished copy, a removed clip); it then plays no more.
//
// Culling: `cullingType` is kept for the model; the headless engine sees every
// renderer, so BasedOnRenderers animates like AlwaysAnimate.

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineEnum.h"
#include "engine/anim/AnimationState.h"

namespace engine {

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };
#define ENGINE_ANIMATION_CULLING_TYPE_VALUES(X) \
  X(AlwaysAnimate, 0)                           \
  X(BasedOnRenderers, 1)
ENGINE_ENUM(AnimationCullingType, int, ENGINE_ANIMATION_CULLING_TYPE_VALUES)

class Animation : public Behaviour {
 public:
  Animation();
  ~Animation() override;

  // The default clip (played by Play() and on enable with playAutomatically).
  std::shared_ptr<AnimationClip> clip;
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;
  AnimationCullingType cullingType = AnimationCullingType::BasedOnRenderers;
  // Clips given by a template, added under their own names when the component wakes.
  std::vector<std::shared_ptr<AnimationClip>> clips;
  BOOST_DESCRIBE_CLASS(Animation, (), (clip, clips, playAutomatically, wrapMode, cullingType), (), ())

  // Called when a state reaches the end of its clip (see above).
  std::function<void(AnimationState& state)> onClipEnd;

  // Adds a clip under a name; a name already present is replaced.
  void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
  void RemoveClip(std::string_view name);
  int GetClipCount() const;
  // The state named (the clip's own, never a queued copy), or null.
  std::shared_ptr<AnimationState> GetState(std::string_view name);
  std::shared_ptr<AnimationState> operator[](std::string_view name) { return GetState(name); }
  // Every state: the clips' own in the order added, then the queued copies.
  std::vector<std::shared_ptr<AnimationState>> states();

  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  // Plays the named clip at full weight, stopping the others (of its layer, or all).
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  void Stop();
  void Stop(std::string_view name);
  void Rewind(std::string_view name);
  // Fades the named clip in over fadeLength seconds and the others out.
  void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  // Makes a fresh copy of the named clip's state and cross-fades into it at once
  // (PlayNow) or once the others have completed (CompleteOthers): a clip can
  // cross-fade into itself. Returns the copy, or null when there is no such clip.
  std::shared_ptr<AnimationState> CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                  QueueMode queue = QueueMode::CompleteOthers, PlayMode mode = PlayMode::StopSameLayer);
  std::shared_ptr<AnimationState> PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                             PlayMode mode = PlayMode::StopSameLayer);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // Advances the playing states by dt seconds (the engine's animation phase).
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<AnimationState> AddState(const std::shared_ptr<AnimationClip>& clip, const std::string& name,
                                           bool queued);
  void StopOthers(const AnimationState* keep, PlayMode mode, bool fade, float fadeLength);
  void StartFade(AnimationState& s, float target, float fadeLength, bool stopWhenFaded);
  void StopState(AnimationState& s);
  void StartCopy(AnimationState& copy);
  void EnsureClips();
  std::shared_ptr<AnimationState> GetStateRaw(std::string_view name);
  void EraseRemoved();
  // Calls onClipEnd for a state; false when the call destroyed the component.
  bool Report(size_t index);
  WrapMode WrapFor(const AnimationClip* c) const;

  std::vector<std::shared_ptr<AnimationState>> m_states;
  bool m_clipsAdded = false;
  int m_walking = 0;  // inside Advance: removals wait until the walk ends
};

}  // namespace engine
