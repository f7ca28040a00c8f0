#pragma once
// A parameter object of the stage phase graph. Its position is one point of a path.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

namespace Phase {

class Implement_MoveToPositionObject : public engine::Behaviour {
 public:
  BOOST_DESCRIBE_CLASS(Implement_MoveToPositionObject, (), (), (), ())
};

}  // namespace Phase
