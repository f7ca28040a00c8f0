#pragma once
// A parameter object of the stage phase graph. The players' spawn points.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "stage/phase/Implement_SpawnPlayerPosition.h"

namespace Phase {

class Implement_SpawnPlayer : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Implement_SpawnPlayerPosition>> m_SpawnPlayerList;

  BOOST_DESCRIBE_CLASS(Implement_SpawnPlayer, (), (m_SpawnPlayerList), (), ())
};

}  // namespace Phase
