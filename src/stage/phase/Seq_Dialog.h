#pragma once
// A stage phase step: a battle dialogue (the event-script line `m_DialogID`)
// in the battle dialogue window while the state runs; the card hand is told.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_Dialog : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"UI/Dialog"};

  void OnStateBegin() override;
  void OnStateEnd() override;
  void PreLoad() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  int32_t m_DialogID = 0;  // an event-script id

  BOOST_DESCRIBE_CLASS(Seq_Dialog, (StateBehaviour), (m_NextSequence, m_DialogID), (), ())
};

}  // namespace Phase
