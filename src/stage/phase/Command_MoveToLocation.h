#pragma once
// A command behaviour of the stage phase graph (an additional behaviour of its
// state, with no definition of its own for the server); it does nothing in the
// client.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class Command_MoveToLocation : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Command/Move/MoveToLocation"};

  void Init() override { _SequenceType = Seq_Type::Command; }

  BOOST_DESCRIBE_CLASS(Command_MoveToLocation, (StateBehaviour), (), (), ())
};

}  // namespace Phase
