#pragma once
// A stage phase step: the server spawns a group of monsters. Its preload
// queues each monster for the battle field (not in an open-field graph) and
// records each spawn point, in list order.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_SpawnMonsterGroup.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_SpawnMonsterGroup : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/SpawnMonsterGroup"};

  void Init() override { _ClassType = Class_Type::MonsterSpawnGroup; }
  void PreLoad() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_SpawnMonsterGroup> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_SpawnMonsterGroup, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
