#pragma once
// The loading spinner: turns its sprite about the z axis at kDegreesPerSecond,
// frame by frame, from its rest rotation each time it becomes active.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Sprite;
}

class GUILoading : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = 80.0f;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::Sprite> m_MainSprite;
  BOOST_DESCRIBE_CLASS(GUILoading, (), (m_MainSprite), (), ())
};
