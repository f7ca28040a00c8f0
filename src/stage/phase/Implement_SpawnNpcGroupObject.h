#pragma once
// A parameter object of the stage phase graph. Its position is the NPC's spawn point.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/SpawnGroupMember.h"

namespace Phase {

class Implement_SpawnNpcGroup;

class Implement_SpawnNpcGroupObject : public SpawnGroupMember<Implement_SpawnNpcGroup> {
 public:
  int32_t m_NpcID = 0;

  BOOST_DESCRIBE_CLASS(Implement_SpawnNpcGroupObject, (SpawnGroupMember<Implement_SpawnNpcGroup>), (m_NpcID), (), ())
};

}  // namespace Phase
