#pragma once
// A stage phase step. A destruction quest step: the server's; nothing runs in the client.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_QuestDestory.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_QuestDestory : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/QuestDestory"};

  void Init() override { _ClassType = Class_Type::QuestDestory; }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  StateLink m_FailSequence;
  int32_t m_Time = 100;
  engine::Ref<Implement_QuestDestory> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_QuestDestory, (StateBehaviour),
                       (m_NextSequence, m_FailSequence, m_Time, m_Implement), (), ())
};

}  // namespace Phase
