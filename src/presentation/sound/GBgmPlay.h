#pragma once
// The music of a scene: at its first frame it asks the music manager for its
// audio source's track (waiting for the scene-load notice), or for silence when
// it names none.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
}

class GBgmPlay : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> m_audioSource;
  BOOST_DESCRIBE_CLASS(GBgmPlay, (), (m_audioSource), (), ())

  void Start() override { Play(nullptr); }
  // The given source, or this component's own when none is given.
  void Play(engine::AudioSource* audioSource);
  void Stop();
};
