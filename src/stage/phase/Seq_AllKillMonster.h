#pragma once
// A stage phase step. Every monster killed (the boss among them when `m_BossKill`): the server's
// condition; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_AllKillMonster : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/AllKillMonster"};

  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  bool m_BossKill = false;

  BOOST_DESCRIBE_CLASS(Seq_AllKillMonster, (StateBehaviour), (m_NextSequence, m_BossKill), (), ())
};

}  // namespace Phase
