#pragma once
// A stage phase step. NPCs spawned in a circle: the server's; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_SpawnNpcGroupRadius.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_SpawnNpcGroupRadius : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/SpawnNpcGroupRadius"};

  void Init() override { _ClassType = Class_Type::SpawnNpcGroupRadius; }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_SpawnNpcGroupRadius> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_SpawnNpcGroupRadius, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
