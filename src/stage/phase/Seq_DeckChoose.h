#pragma once
// A stage phase step. The deck choice of a stage: the server's step; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_DeckChoose : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"UI/DeckChoose"};

  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_DeckChoose, (StateBehaviour), (m_NextSequence), (), ())
};

}  // namespace Phase
