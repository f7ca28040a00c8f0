#pragma once
// A stage phase step. A spell the server casts on the players; nothing runs in the client.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_CastSpellOnPlayer : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Game/CastSpellOnPlayer"};

  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;
  int32_t m_SpellID = 0;

  BOOST_DESCRIBE_CLASS(Seq_CastSpellOnPlayer, (StateBehaviour), (m_NextSequence, m_SpellID), (), ())
};

}  // namespace Phase
