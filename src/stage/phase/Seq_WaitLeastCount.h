#pragma once
// A stage phase step. The server waits for at least `m_Count`; nothing runs in the client.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_WaitLeastCount : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Wait/WaitLeastCount"};

  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_Else;
  StateLink m_NextSequence;
  int32_t m_Count = 0;

  BOOST_DESCRIBE_CLASS(Seq_WaitLeastCount, (StateBehaviour), (m_Else, m_NextSequence, m_Count), (), ())
};

}  // namespace Phase
