#pragma once
// The fields the member objects of a spawn group share (the monster and the
// NPC groups): the member's maximum distance and enemy sight, and the group it
// belongs to; the object's position is the member's spawn point. A shared part:
// each member describes it among its bases.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

namespace Phase {

template <class Group>
class SpawnGroupMember : public engine::Behaviour {
 public:
  float m_DistanceMax = 0.0f;
  float m_EnemySight = 0.0f;
  engine::Ref<Group> m_Owner;

  BOOST_DESCRIBE_CLASS(SpawnGroupMember, (), (m_DistanceMax, m_EnemySight, m_Owner), (), ())
};

}  // namespace Phase
