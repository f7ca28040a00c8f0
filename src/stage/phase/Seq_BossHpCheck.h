#pragma once
// A stage phase step. The boss's HP below `m_HpPercent`: the server's condition; nothing runs in
// the client.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_BossHpCheck : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/BossHpCheck"};

  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  int32_t m_HpPercent = 0;

  BOOST_DESCRIBE_CLASS(Seq_BossHpCheck, (StateBehaviour), (m_NextSequence, m_HpPercent), (), ())
};

}  // namespace Phase
