#pragma once
// A parameter object of the stage phase graph. The points of a path, in order.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "stage/phase/Implement_MoveToPositionObject.h"

namespace Phase {

class Implement_MoveToPosition : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Implement_MoveToPositionObject>> m_MoveToPosList;

  BOOST_DESCRIBE_CLASS(Implement_MoveToPosition, (), (m_MoveToPosList), (), ())
};

}  // namespace Phase
