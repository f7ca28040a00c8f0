#pragma once
// A stage phase step: the server spawns an environment monster. Its preload queues the
// monster for the battle field (not in an open-field graph) and records its
// spawn point.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_SpawnEnvMonster.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_SpawnEnvMonster : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/SpawnEnvMonster"};

  void Init() override { _ClassType = Class_Type::SpawnEnvMonster; }
  void PreLoad() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_SpawnEnvMonster> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_SpawnEnvMonster, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
