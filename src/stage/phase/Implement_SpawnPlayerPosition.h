#pragma once
// A parameter object of the stage phase graph. Its position is one player spawn point.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

namespace Phase {

class Implement_SpawnPlayerPosition : public engine::Behaviour {
 public:
  BOOST_DESCRIBE_CLASS(Implement_SpawnPlayerPosition, (), (), (), ())
};

}  // namespace Phase
