#pragma once
// A stage phase step. The server waits for every monster's death; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_WaitAllMonsterDeath : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Wait/WaitAllMonsterDeath"};

  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_Else;
  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_WaitAllMonsterDeath, (StateBehaviour), (m_Else, m_NextSequence), (), ())
};

}  // namespace Phase
