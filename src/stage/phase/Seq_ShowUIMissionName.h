#pragma once
// A stage phase step. A step the exported definitions carry; nothing runs in the client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Seq_ShowUIMissionName : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"UI/ShowUIMissionName"};

  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(Seq_ShowUIMissionName, (StateBehaviour), (m_NextSequence), (), ())
};

}  // namespace Phase
