#pragma once
// A stage phase step: a phase ends. Its begin tells the hand manager, when
// there is one.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_PhaseEnd : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/PhaseEnd"};

  void OnStateBegin() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_PhaseEnd, (StateBehaviour), (m_NextSequence), (), ())
};

}  // namespace Phase
