#pragma once
// A stage phase step: the current field's stage title, shown by a task group
// of its own when the state begins.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_ShowUIStageName : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"UI/ShowUIStageName"};

  void OnStateBegin() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_ShowUIStageName, (StateBehaviour), (m_NextSequence), (), ())
};

}  // namespace Phase
