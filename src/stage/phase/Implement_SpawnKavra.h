#pragma once
// A parameter object of the stage phase graph. Its position is where the Kavra creature (a
// monster table id) spawns.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"

namespace Phase {

class Implement_SpawnKavra : public engine::Behaviour {
 public:
  int32_t m_KavraID = 0;
  float m_DistanceMax = 5.0f;
  float m_EnemySight = 4.0f;

  BOOST_DESCRIBE_CLASS(Implement_SpawnKavra, (), (m_KavraID, m_DistanceMax, m_EnemySight), (), ())
};

}  // namespace Phase
