#pragma once
// A cut scene of the cutscene sequencer: an authored sequence of camera,
// animation and effect tracks on a scene object, played as a whole. Headless:
// the tracks are not modelled; the cut scene keeps its clock and state.
//
// `Play()` runs it from its current time (the start after a stop) to
// `Duration`, advancing in the engine's animation phase by the scaled frame
// time; at the end it stops by itself and calls `onFinished`. `Pause()` holds
// it, `Stop()` ends it and rewinds. Deactivating its object (or disabling it)
// stops it. `Optimize()` prepares it for playback once (a cut scene is playable
// without it). `CutsceneID` and `IsCinema` tell the game which cut scene it is
// and whether it is a cinema (a scene of its own) or part of a field.

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/Component.h"

namespace engine {

enum class CutsceneState { Inactive = 0, Playing = 1, Paused = 2 };

class Cutscene : public Behaviour {
 public:
  int CutsceneID = 0;
  bool IsCinema = false;
  float Duration = 30.0f;
  BOOST_DESCRIBE_CLASS(Cutscene, (), (CutsceneID, IsCinema, Duration), (), ())

  std::function<void(Cutscene&)> onFinished;

  void Play();
  void Pause();
  void Stop();
  void Optimize() { m_optimized = true; }
  bool isOptimized() const { return m_optimized; }
  CutsceneState State() const { return m_state; }
  bool IsPlaying() const { return m_state == CutsceneState::Playing; }
  float RunningTime() const { return m_time; }
  void SetRunningTime(float t);

  void Advance(float dt);
  void OnDisable() override;

 private:
  CutsceneState m_state = CutsceneState::Inactive;
  float m_time = 0;
  bool m_optimized = false;
};

}  // namespace engine
