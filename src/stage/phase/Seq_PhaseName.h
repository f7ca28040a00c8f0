#pragma once
// A stage phase step: the raid phase's title (the window shows the master-data
// row `m_MdbID` and the phase number) while the state runs.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_PhaseName : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"UI/PhaseName"};

  void OnStateBegin() override;
  void OnStateEnd() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  int32_t m_MdbID = 0;
  int32_t m_PhaseNum = 0;

  BOOST_DESCRIBE_CLASS(Seq_PhaseName, (StateBehaviour), (m_NextSequence, m_MdbID, m_PhaseNum), (), ())
};

}  // namespace Phase
