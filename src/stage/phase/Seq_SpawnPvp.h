#pragma once
// A stage phase step. The two PvP groups' spawn: the server's; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_SpawnPvp.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_SpawnPvp : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/SpawnPvp"};

  void Init() override { _ClassType = Class_Type::SpawnPvp; }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_SpawnPvp> m_Implement_Group01;
  engine::Ref<Implement_SpawnPvp> m_Implement_Group02;

  BOOST_DESCRIBE_CLASS(Seq_SpawnPvp, (StateBehaviour),
                       (m_NextSequence, m_Implement_Group01, m_Implement_Group02), (), ())
};

}  // namespace Phase
