#pragma once
// A stage phase step: the server spawns an allied monster. Its preload queues the
// monster for the battle field (not in an open-field graph) and records its
// spawn point.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_SpawnAlliedMonster.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_SpawnAlliedMonster : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/SpawnAlliedMonster"};

  void Init() override { _ClassType = Class_Type::SpawnAlliedMonster; }
  void PreLoad() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_SpawnAlliedMonster> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_SpawnAlliedMonster, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
