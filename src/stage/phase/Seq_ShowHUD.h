#pragma once
// A stage phase step: its begin shows the HUD, the head-up window and the card hand window. The change stays after the state.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_ShowHUD : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"UI/ShowHUD"};

  void OnStateBegin() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_ShowHUD, (StateBehaviour), (m_NextSequence), (), ())
};

}  // namespace Phase
