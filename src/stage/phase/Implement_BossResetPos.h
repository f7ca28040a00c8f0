#pragma once
// A parameter object of the stage phase graph. Its position is the boss's reset point.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

namespace Phase {

class Implement_BossResetPos : public engine::Behaviour {
 public:
  BOOST_DESCRIBE_CLASS(Implement_BossResetPos, (), (), (), ())
};

}  // namespace Phase
