#pragma once
// A parameter object of the stage phase graph. Its position is one spawn point of a PvP group.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

namespace Phase {

class Implement_SpawnPvpPosition : public engine::Behaviour {
 public:
  BOOST_DESCRIBE_CLASS(Implement_SpawnPvpPosition, (), (), (), ())
};

}  // namespace Phase
