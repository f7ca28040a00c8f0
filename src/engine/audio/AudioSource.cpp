/*
 * Models playback as a clock: Play starts it, Advance moves it, and reaching the clip's length
 * wraps or stops it. Sources and listeners enter the ActiveList while enabled. Listener volume and
 * pause live in the engine's service state, not in a listener object, so the static setters need
 * no instance.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/ActiveList.h"
#include "engine/Console.h"

namespace engine {

namespace {
struct ListenerState {
  float volume = 1.0f;
  bool pause = false;
};
ListenerState& L() { return Engine::CurrentServiceState<ListenerState>(); }
}  // namespace

void AudioSource::SetVolume(float v) { volume = v < 0 ? 0 : (v > 1 ? 1 : v); }

void AudioSource::Play() {
  m_time = 0;
  m_paused = false;
  m_playing = clip != nullptr;
}

void AudioSource::Stop() {
  m_playing = false;
  m_paused = false;
  m_time = 0;
}

void AudioSource::Pause() {
  if (m_playing) m_paused = true;
}

void AudioSource::UnPause() { m_paused = false; }

void AudioSource::SetTime(float t) {
  const float len = clip ? clip->length : 0.0f;
  // Without a clip the length is 0, so the time becomes 0 whatever was asked.
  m_time = t < 0 ? 0 : (t > len ? len : t);
}

void AudioSource::Advance(float dt) {
  if (!m_playing || m_paused || L().pause) return;
  if (!clip) {
    Stop();
    return;
  }
  // A negative pitch moves the clock forward at its magnitude.
  m_time += dt * std::fabs(pitch);
  const float len = clip->length;
  if (m_time < len) return;
  if (loop && len > 0) {
    // Keeps the overshoot: 2.5 seconds into a clip of 2 goes on at 0.5. The len > 0 test avoids a
    // NaN from fmod; a looping clip of no length stops instead.
    m_time = std::fmod(m_time, len);
    return;
  }
  Stop();
}

void AudioSource::OnEnable() {
  ActiveList<AudioSource>::Current().Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  ActiveList<AudioSource>::Current().Remove(this);
  // A source of an inactive object is silent; it starts again only when asked.
  Stop();
}

float AudioListener::volume() { return L().volume; }
void AudioListener::SetVolume(float v) { L().volume = v < 0 ? 0 : (v > 1 ? 1 : v); }
bool AudioListener::pause() { return L().pause; }
void AudioListener::SetPause(bool paused) { L().pause = paused; }

void AudioListener::OnEnable() {
  auto& list = ActiveList<AudioListener>::Current();
  list.Add(this);
  if (list.size() > 1)
    Console::Warning("There are " + std::to_string(list.size()) +
                     " audio listeners in the scene. Please ensure there is always exactly one audio listener in the scene.");
}

void AudioListener::OnDisable() { ActiveList<AudioListener>::Current().Remove(this); }

}  // namespace engine
