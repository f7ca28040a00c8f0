#pragma once
// A stage phase step: the server teleports the players. The card hand is hidden
// while the state runs.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_Teleport.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_Teleport : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Move/Teleport"};

  void Init() override { _ClassType = Class_Type::Teleport; }
  void OnStateBegin() override;
  void OnStateEnd() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_Teleport> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_Teleport, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
