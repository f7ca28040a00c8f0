#pragma once
// A stage phase step: every player plays the emotion animation
// `m_AnimationName` (no camera animation, no loop) when the state begins.

#include <boost/describe/class.hpp>

#include <string>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_PlayAnimation : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/PlayAnimation"};

  void OnStateBegin() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  std::string m_AnimationName;

  BOOST_DESCRIBE_CLASS(Seq_PlayAnimation, (StateBehaviour), (m_NextSequence, m_AnimationName), (), ())
};

}  // namespace Phase
