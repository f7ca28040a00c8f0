#pragma once
// One music track: an audio source and its fades. A full fade (0 to 1 or back)
// takes m_fadeTime seconds of game time; a fade out stops the audio when it
// ends. The track's full volume is its audio source's volume as it stood when
// the track first ran (its template's), 1 before that.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
}

class GBgmObj : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> m_AudioSource;
  float m_fadeTime = 1;
  BOOST_DESCRIBE_CLASS(GBgmObj, (), (m_fadeTime), (), ())

  float m_startVolume = 0;
  float m_endVolume = 1;
  float m_currentVolume = 0;
  float m_fadeSpeed = 1;
  bool m_isFading = false;
  float m_maxVolume = 1;

  void Start() override;
  void Update() override;

  bool Play(bool isFade);
  void Stop(bool isFade);
  void Pause(bool isPause);
  void FadeAudio(bool isFadeIn);
  bool IsFinish() const { return !m_isFading; }
  engine::AudioSource* GetAudioSource();
};
