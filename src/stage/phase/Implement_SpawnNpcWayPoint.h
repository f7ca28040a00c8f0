#pragma once
// A parameter object of the stage phase graph. Its position is the NPC's spawn point; the
// way points follow in order.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "stage/phase/Implement_SpawnNpcWayPointLocation.h"
#include "stage/phase/eLoopType.h"

namespace Phase {

class Implement_SpawnNpcWayPoint : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Implement_SpawnNpcWayPointLocation>> m_WayPointList;
  int32_t m_NpcID = 0;
  eLoopType m_Loop = eLoopType::Once;

  BOOST_DESCRIBE_CLASS(Implement_SpawnNpcWayPoint, (), (m_WayPointList, m_NpcID, m_Loop), (), ())
};

}  // namespace Phase
