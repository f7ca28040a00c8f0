#pragma once
// A stage phase step: the game starts. Its begin starts the mode's play-time
// clock and, in a game mode, the hand's opening shuffle; its end hands the
// game's time limit to the HUD's timer.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_GameStart : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/GameStart"};

  void OnStateBegin() override;
  void OnStateEnd() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  float m_GameLimitTime = 0.0f;  // seconds

  BOOST_DESCRIBE_CLASS(Seq_GameStart, (StateBehaviour), (m_NextSequence, m_GameLimitTime), (), ())
};

}  // namespace Phase
