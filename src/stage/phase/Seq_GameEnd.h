#pragma once
// A stage phase step: the game ends. Its begin destroys the hand's deck cards,
// then its hand cards. It has no next state.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_GameEnd : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/GameEnd"};

  void OnStateBegin() override;

  BOOST_DESCRIBE_CLASS(Seq_GameEnd, (StateBehaviour), (), (), ())
};

}  // namespace Phase
