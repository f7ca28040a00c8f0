#pragma once
// The bobbing of a target mark: while enabled its local y goes from
// realPosition up to realPosition + Offset in moveTime seconds and back, for
// ever; disabling it stops the motion where it is.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>

#include "engine/Component.h"

namespace engine {
class Tween;
}

class GUITargetDecalAnimation : public engine::Behaviour {
 public:
  int32_t realPosition = 10;
  int32_t Offset = 0;
  float moveTime = 0;
  BOOST_DESCRIBE_CLASS(GUITargetDecalAnimation, (), (realPosition, Offset, moveTime), (), ())

  std::shared_ptr<engine::Tween> tween;

  void OnEnable() override;
  void OnDisable() override;
};
