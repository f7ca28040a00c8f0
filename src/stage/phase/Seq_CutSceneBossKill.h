#pragma once
// A stage phase step: the boss's death. Its begin slows the game to
// `m_TimeScale` for the step's `_Duration` (the slow motion runs out by
// itself) and ends the camera's shakes; its end empties the boss list.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_CutSceneBossKill : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"CutScene/CutSceneBossKill"};

  void OnStateBegin() override;
  void OnStateEnd() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  float m_TimeScale = 1.0f;  // the editor offers 0.1 to 1
  bool m_IsMission = false;

  BOOST_DESCRIBE_CLASS(Seq_CutSceneBossKill, (StateBehaviour), (m_NextSequence, m_TimeScale, m_IsMission), (), ())
};

}  // namespace Phase
