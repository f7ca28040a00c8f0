#pragma once
// A stage phase step: the server spawns the stage's boss. Its begin adds the monster to the
// frame manager's boss list; its preload queues it for the battle field (not in an
// open-field graph) and records its spawn point.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_SpawnBoss.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_SpawnBoss : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/SpawnBoss"};

  void Init() override { _ClassType = Class_Type::SpawnBoss; }
  void OnStateBegin() override;
  void PreLoad() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_SpawnBoss> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_SpawnBoss, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
