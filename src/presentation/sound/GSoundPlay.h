#pragma once
// Plays a sound template through the sound manager when its object is
// enabled; a looping one is kept and stopped when the object is disabled (and
// is not started again by a later enable while its instance exists).

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"

namespace engine {
class AudioSource;
}

class GSoundPlay : public engine::Behaviour {
 public:
  std::shared_ptr<engine::ObjectTemplate> soundObj;
  bool loop = false;
  BOOST_DESCRIBE_CLASS(GSoundPlay, (), (soundObj, loop), (), ())

  engine::Ref<engine::AudioSource> instanceObj;

  void Play();
  void OnEnable() override { Play(); }
  void OnDisable() override;
};
