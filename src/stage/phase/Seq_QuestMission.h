#pragma once
// What the guard and defence quest steps share: the begin shows the HUD's
// mission pop-up (when the step has its parameter object), the end hides it,
// and the preload queues the parameter object's monster for the battle field,
// open field or not, recording no spawn point. A step is a thin subclass that
// names its kind and its menu entry; the bodies are instantiated in
// Seq_QuestMission.cpp for the two parameter kinds.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

template <class Implement>
class Seq_QuestMission : public StateBehaviour {
 public:
  void OnStateBegin() override;
  void OnStateEnd() override;
  void PreLoad() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  StateLink m_FailSequence;
  engine::Ref<Implement> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_QuestMission, (StateBehaviour), (m_NextSequence, m_FailSequence, m_Implement), (), ())
};

}  // namespace Phase
