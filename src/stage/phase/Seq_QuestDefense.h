#pragma once
// A stage phase step: a defence quest. Its begin shows the HUD's mission pop-up (with a
// parameter object), its end hides it; its preload queues the monster for the
// battle field, open field or not, and records no spawn point.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_QuestDefense.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_QuestDefense : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/QuestDefense"};

  void Init() override { _ClassType = Class_Type::QuestDefense; }
  void OnStateBegin() override;
  void OnStateEnd() override;
  void PreLoad() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  StateLink m_FailSequence;
  int32_t m_Time = 100;
  engine::Ref<Implement_QuestDefense> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_QuestDefense, (StateBehaviour),
                       (m_NextSequence, m_FailSequence, m_Time, m_Implement), (), ())
};

}  // namespace Phase
