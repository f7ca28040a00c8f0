#pragma once
// A stage phase step. An NPC walking way points: the server's; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_SpawnNpcWayPoint.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_SpawnNpcWayPoint : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/SpawnNpcWayPoint"};

  void Init() override { _ClassType = Class_Type::SpawnNpcWayPoint; }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_SpawnNpcWayPoint> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_SpawnNpcWayPoint, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
