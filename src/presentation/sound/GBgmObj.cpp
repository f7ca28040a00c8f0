/*
 * Fades one track by moving its own volume figure each frame. Play and Stop set up a fade through
 * FadeAudio, and Update steps it, writes it to the source and clears m_isFading, which GBgmMgr
 * polls through IsFinish.
 */
#include "presentation/sound/GBgmObj.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

engine::AudioSource* GBgmObj::GetAudioSource() {
  if (!m_AudioSource) m_AudioSource.Reset(GetComponent<engine::AudioSource>());
  return m_AudioSource.Get();
}

void GBgmObj::Start() {
  if (engine::AudioSource* source = GetAudioSource()) m_maxVolume = source->volume;
}

bool GBgmObj::Play(bool isFade) {
  engine::AudioSource* source = GetAudioSource();
  if (source) source->Play();
  if (isFade)
    FadeAudio(true);
  else if (source)
    source->SetVolume(m_maxVolume);
  return true;
}

void GBgmObj::Stop(bool isFade) {
  if (isFade) {
    // The audio keeps sounding; Update stops it when the fade reaches 0.
    FadeAudio(false);
  } else if (engine::AudioSource* source = GetAudioSource()) {
    source->Stop();
  }
}

void GBgmObj::Pause(bool isPause) {
  engine::AudioSource* source = GetAudioSource();
  if (!source) return;
  if (isPause)
    source->Pause();
  else
    source->UnPause();
}

void GBgmObj::FadeAudio(bool isFadeIn) {
  if (isFadeIn) {
    m_startVolume = 0;
    m_endVolume = m_maxVolume;
    m_currentVolume = 0;
  } else {
    m_startVolume = m_maxVolume;
    m_endVolume = 0;
    m_currentVolume = m_maxVolume;
  }
  // The speed is volume per second over the full 0 to 1 range, so quieter tracks fade sooner: with
  // m_fadeTime 2 it is 0.5, and a m_maxVolume of 0.5 is covered in about one second.
  m_fadeSpeed = 1.0f / m_fadeTime;
  m_isFading = true;
}

void GBgmObj::Update() {
  if (!m_isFading) return;
  const float step = m_fadeSpeed * engine::Time::deltaTime();
  engine::AudioSource* source = GetAudioSource();
  if (m_startVolume < m_endVolume) {
    m_currentVolume += step;
    if (m_currentVolume > m_endVolume) {
      m_currentVolume = m_endVolume;
      m_isFading = false;
    }
  } else {
    m_currentVolume -= step;
    if (m_currentVolume < m_endVolume) {
      m_currentVolume = m_endVolume;
      m_isFading = false;
      if (source) source->Stop();
    }
  }
  if (source) source->SetVolume(engine::Mathf::Clamp01(m_currentVolume));
}
