#pragma once
// A stage phase step: the players are put back at their reset points (the server moves them).
// Its begin and end tell the hand manager, when there is one.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_PlayerResetPos.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_PlayerResetPos : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Move/PlayerResetPos"};

  void Init() override { _ClassType = Class_Type::PlayerResetPos; }
  void OnStateBegin() override;
  void OnStateEnd() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_PlayerResetPos> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_PlayerResetPos, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
