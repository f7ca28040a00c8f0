#pragma once
// A stage phase step: a guard quest. Its begin shows the HUD's mission pop-up (with a
// parameter object), its end hides it; its preload queues the monster for the
// battle field, open field or not, and records no spawn point.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_QuestGuard.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_QuestGuard : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/QuestGuard"};

  void Init() override { _ClassType = Class_Type::QuestGuard; }
  void OnStateBegin() override;
  void OnStateEnd() override;
  void PreLoad() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  StateLink m_FailSequence;
  engine::Ref<Implement_QuestGuard> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_QuestGuard, (StateBehaviour), (m_NextSequence, m_FailSequence, m_Implement), (), ())
};

}  // namespace Phase
