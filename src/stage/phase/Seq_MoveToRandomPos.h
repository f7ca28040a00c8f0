#pragma once
// A stage phase step. A move to a random point of a circle: the server's; nothing runs in the
// client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_MoveToRandomPos.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_MoveToRandomPos : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Move/MoveToRandomPos"};

  void Init() override { _ClassType = Class_Type::MoveToRandomPos; }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_MoveToRandomPos> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_MoveToRandomPos, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
