#pragma once
// A parameter object of the stage phase graph. Its position is the centre of a circle of
// `m_Radius`.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

namespace Phase {

class Implement_MoveToRandomPos : public engine::Behaviour {
 public:
  float m_Radius = 5.0f;

  BOOST_DESCRIBE_CLASS(Implement_MoveToRandomPos, (), (m_Radius), (), ())
};

}  // namespace Phase
