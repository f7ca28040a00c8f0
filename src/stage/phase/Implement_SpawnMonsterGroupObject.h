#pragma once
// A parameter object of the stage phase graph. Its position is the monster's spawn point.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"

namespace Phase {

class Implement_SpawnMonsterGroup;

class Implement_SpawnMonsterGroupObject : public engine::Behaviour {
 public:
  int32_t m_MonsterID = 0;
  float m_DistanceMax = 5.0f;
  float m_EnemySight = 10.0f;
  engine::Ref<Implement_SpawnMonsterGroup> m_Owner;

  BOOST_DESCRIBE_CLASS(Implement_SpawnMonsterGroupObject, (), (m_MonsterID, m_DistanceMax, m_EnemySight, m_Owner), (), ())
};

}  // namespace Phase
