#pragma once
// A parameter object of the stage phase graph. The points of a teleport, in order.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "stage/phase/Implement_MoveToPositionObject.h"

namespace Phase {

class Implement_Teleport : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Implement_MoveToPositionObject>> m_MoveToPosList;

  BOOST_DESCRIBE_CLASS(Implement_Teleport, (), (m_MoveToPosList), (), ())
};

}  // namespace Phase
