#pragma once
// A stage phase step: its begin hides the HUD and the head-up widgets and shows the card hand window. The change stays after the state.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_HideHUD : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"UI/HideHUD"};

  void OnStateBegin() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_HideHUD, (StateBehaviour), (m_NextSequence), (), ())
};

}  // namespace Phase
