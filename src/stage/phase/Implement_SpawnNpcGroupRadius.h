#pragma once
// A parameter object of the stage phase graph. Its position is the centre of the circle the
// NPCs spawn in.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"

namespace Phase {

class Implement_SpawnNpcGroupRadius : public engine::Behaviour {
 public:
  int32_t m_NpcID = 0;
  int32_t m_SpawnCount = 1;
  float m_Radius = 5.0f;

  BOOST_DESCRIBE_CLASS(Implement_SpawnNpcGroupRadius, (), (m_NpcID, m_SpawnCount, m_Radius), (), ())
};

}  // namespace Phase
