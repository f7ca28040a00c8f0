#pragma once
// A stage phase step. The start of a time condition: the server's; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_IfTimeStart : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"if/IfTimeStart"};

  void Init() override { _UseElse = true; }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_IfTimeStart, (StateBehaviour), (m_NextSequence), (), ())
};

}  // namespace Phase
