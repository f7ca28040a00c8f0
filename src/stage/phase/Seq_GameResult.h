#pragma once
// A stage phase step: the game's result. In a duel its begin slows the game
// to 0.2 for 4 seconds and ends the camera's shakes; elsewhere nothing. Its
// next state is the base's 0.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_GameResult : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/GameResult"};

  void OnStateBegin() override;

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_GameResult, (StateBehaviour), (m_NextSequence), (), ())
};

}  // namespace Phase
