#pragma once
// A stage phase step. The players' spawn: the server's; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_SpawnPlayer.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_SpawnPlayer : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/SpawnPlayer"};

  void Init() override { _ClassType = Class_Type::PlayerSpawn; }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_SpawnPlayer> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_SpawnPlayer, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
