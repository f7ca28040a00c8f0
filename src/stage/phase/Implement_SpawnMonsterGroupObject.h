#pragma once
// A parameter object of the stage phase graph. Its position is the monster's spawn point.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/SpawnGroupMember.h"

namespace Phase {

class Implement_SpawnMonsterGroup;

class Implement_SpawnMonsterGroupObject : public SpawnGroupMember<Implement_SpawnMonsterGroup> {
 public:
  Implement_SpawnMonsterGroupObject() {
    m_DistanceMax = 5.0f;
    m_EnemySight = 10.0f;
  }

  int32_t m_MonsterID = 0;

  BOOST_DESCRIBE_CLASS(Implement_SpawnMonsterGroupObject, (SpawnGroupMember<Implement_SpawnMonsterGroup>), (m_MonsterID),
                       (), ())
};

}  // namespace Phase
