#pragma once
// A stage phase step: the boss is put back at its reset point (the server moves them).
// Its begin and end tell the hand manager, when there is one.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_BossResetPos.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_BossResetPos : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Move/BossResetPos"};

  void Init() override { _ClassType = Class_Type::BossResetPos; }
  void OnStateBegin() override;
  void OnStateEnd() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  engine::Ref<Implement_BossResetPos> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_BossResetPos, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
