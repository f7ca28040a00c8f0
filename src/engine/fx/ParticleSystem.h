#pragma once
// Particle systems as state-keeping models: whether they emit, how long, with
// which start colour; no particles are simulated.
//
// A system plays from `Play()` (or from being enabled, with `playOnAwake`):
// it emits for `duration` seconds (for ever with `loop`) and its particles live
// `startLifetime` seconds after they were emitted. `isPlaying` is true while it
// emits; `IsAlive()` while it emits or particles remain. `Stop()` ends the
// emission (StopEmittingAndClear also drops the particles). Time advances in
// the engine's animation phase by the scaled frame time × `simulationSpeed`.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
 public:
  bool loop = true;
  bool playOnAwake = true;
  float duration = 5.0f;
  float startLifetime = 5.0f;
  float simulationSpeed = 1.0f;
  Color startColor = Color::white();
  BOOST_DESCRIBE_CLASS(ParticleSystem, (),
                       (loop, playOnAwake, duration, startLifetime, simulationSpeed, startColor), (), ())

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  bool isPlaying() const { return m_emitting && !m_paused; }
  bool isPaused() const { return m_paused; }
  bool isStopped() const { return !m_emitting && !m_paused && !HasParticles(); }
  bool IsAlive(bool withChildren = true) const;
  // Seconds since the system started playing (wrapped by the duration on a loop).
  float time() const { return m_time; }

  void Advance(float dt);
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForTree(bool withChildren, F&& f);
  bool HasParticles() const { return m_particlesLeft > 0; }

  bool m_emitting = false;
  bool m_paused = false;
  bool m_started = false;  // played once since enabled (playOnAwake)
  float m_time = 0;
  float m_particlesLeft = 0;  // seconds until the last emitted particle dies
};

// Draws a particle system's particles.
class ParticleSystemRenderer : public Renderer {
 public:
  BOOST_DESCRIBE_CLASS(ParticleSystemRenderer, (Renderer), (), (), ())
};

}  // namespace engine
