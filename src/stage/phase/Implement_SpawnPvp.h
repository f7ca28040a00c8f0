#pragma once
// A parameter object of the stage phase graph. The spawn points of one PvP group.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "stage/phase/Implement_SpawnPvpPosition.h"

namespace Phase {

class Implement_SpawnPvp : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Implement_SpawnPvpPosition>> m_SpawnList;

  BOOST_DESCRIBE_CLASS(Implement_SpawnPvp, (), (m_SpawnList), (), ())
};

}  // namespace Phase
