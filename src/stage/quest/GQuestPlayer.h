#pragma once
// For trying a field's quest graph template on its own: the phase graph's
// player (its local avatar and fixed camera, and its removal in the running
// game) under its own loading task group.

#include <boost/describe/class.hpp>

#include "stage/phase/GPhasePlayer.h"

namespace Quest {

class GQuestPlayer : public Phase::GPhasePlayer {
 public:
  BOOST_DESCRIBE_CLASS(GQuestPlayer, (Phase::GPhasePlayer), (), (), ())

 protected:
  const char* TaskGroupName() const override { return "GQuestPlayer"; }
};

}  // namespace Quest
