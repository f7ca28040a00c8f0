#pragma once
// A stage phase step. A time condition with an else branch: the server's; nothing runs in the
// client.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_IfTime : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"if/IfTime"};

  void Init() override { _UseElse = true; }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  int32_t m_IntervalTime = 0;
  StateLink m_Else;
  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_IfTime, (StateBehaviour), (m_IntervalTime, m_Else, m_NextSequence), (), ())
};

}  // namespace Phase
