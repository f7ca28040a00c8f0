#pragma once
// Audio sources as state-keeping models: what would play, how loud, whether it
// loops; nothing is heard.
//
// `Play()` starts the clip from the beginning (or goes on after `Pause`);
// playback time advances in the engine's animation phase by the real frame
// time × `pitch` (sound is not slowed by the game's time scale), so a clip that
// does not loop finishes after its length and stops by itself. `isPlaying` is
// false while paused. A source without a clip plays nothing. With
// `playOnAwake`, enabling the source plays it.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Asset.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  float pitch = 1.0f;
  float spatialBlend = 0.0f;  // 0: flat, 1: positioned in the world

  // 0..1; SetVolume clamps, and a value set otherwise is clamped when the
  // source wakes.
  float volume = 1.0f;
  BOOST_DESCRIBE_CLASS(AudioSource, (), (clip, volume, loop, playOnAwake, mute, pitch, spatialBlend), (), ())

  void SetVolume(float v);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return m_playing && !m_paused; }
  bool isPaused() const { return m_paused; }
  // Seconds into the clip.
  float time() const { return m_time; }
  void SetTime(float t);

  void Advance(float dt);
  void Awake() override { SetVolume(volume); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_playing = false;
  bool m_paused = false;
  float m_time = 0;
};

// The ears of the scene: one per scene, usually on the main camera. `volume`
// scales every source; `pause` holds every source's playback.
class AudioListener : public Behaviour {
 public:
  static float volume();
  static void SetVolume(float v);
  static bool pause();
  static void SetPause(bool paused);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
