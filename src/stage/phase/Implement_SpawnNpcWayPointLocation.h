#pragma once
// A parameter object of the stage phase graph. Its position is a way point; `m_DelayTime`
// the wait there, seconds.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

namespace Phase {

class Implement_SpawnNpcWayPoint;

class Implement_SpawnNpcWayPointLocation : public engine::Behaviour {
 public:
  engine::Ref<Implement_SpawnNpcWayPoint> m_Owner;
  float m_DelayTime = 1.0f;

  BOOST_DESCRIBE_CLASS(Implement_SpawnNpcWayPointLocation, (), (m_Owner, m_DelayTime), (), ())
};

}  // namespace Phase
