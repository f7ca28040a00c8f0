#pragma once
// The fields of the parameter objects that place one monster (the boss, the
// allied and environment monsters and the quest steps' monster): its table
// id, its maximum distance and its enemy sight; the object's position is the
// spawn point. A shared part: each of them describes it among its bases.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"

namespace Phase {

class MonsterSpawnParameter : public engine::Behaviour {
 public:
  int32_t m_MonsterID = 0;
  float m_DistanceMax = 5.0f;
  float m_EnemySight = 4.0f;

  BOOST_DESCRIBE_CLASS(MonsterSpawnParameter, (), (m_MonsterID, m_DistanceMax, m_EnemySight), (), ())
};

}  // namespace Phase
