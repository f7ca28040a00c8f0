#pragma once
// A parameter object of the stage phase graph. The points players are reset to.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "stage/phase/Implement_SpawnPlayerPosition.h"

namespace Phase {

class Implement_PlayerResetPos : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Implement_SpawnPlayerPosition>> m_PlayerResetPosList;

  BOOST_DESCRIBE_CLASS(Implement_PlayerResetPos, (), (m_PlayerResetPosList), (), ())
};

}  // namespace Phase
