#pragma once
// A parameter object of the stage phase graph. Its position is the NPC's spawn point.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"

namespace Phase {

class Implement_SpawnNpcGroup;

class Implement_SpawnNpcGroupObject : public engine::Behaviour {
 public:
  int32_t m_NpcID = 0;
  float m_DistanceMax = 0.0f;
  float m_EnemySight = 0.0f;
  engine::Ref<Implement_SpawnNpcGroup> m_Owner;

  BOOST_DESCRIBE_CLASS(Implement_SpawnNpcGroupObject, (), (m_NpcID, m_DistanceMax, m_EnemySight, m_Owner), (), ())
};

}  // namespace Phase
