#pragma once
// A stage phase step. A move along points: the server's; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_MoveToPosition.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_MoveToPosition : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Move/MoveToPosition"};

  void Init() override { _ClassType = Class_Type::MoveToLocation; }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_MoveToPosition> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_MoveToPosition, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
