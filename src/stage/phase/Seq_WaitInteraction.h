#pragma once
// A stage phase step. The server waits for an interaction; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_WaitInteraction : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Wait/WaitInteraction"};

  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_WaitInteraction, (StateBehaviour), (m_NextSequence), (), ())
};

}  // namespace Phase
