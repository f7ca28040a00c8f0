#pragma once
// A stage phase step: the game camera turns to the first monster of the
// table id `m_LookAtID` (over 0.15 s); without one it stays.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_CameraLookAt : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/CameraLookAt"};

  void OnStateBegin() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  int32_t m_LookAtID = 0;  // a monster table id

  BOOST_DESCRIBE_CLASS(Seq_CameraLookAt, (StateBehaviour), (m_NextSequence, m_LookAtID), (), ())
};

}  // namespace Phase
