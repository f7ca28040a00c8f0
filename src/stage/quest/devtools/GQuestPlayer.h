#pragma once
// A developer tool for trying a field's quest graph template on its own: the
// phase graph's tester (its local avatar and fixed camera) under its own
// loading task group. Built only with the developer tools.

#include <boost/describe/class.hpp>

#include "stage/phase/devtools/GPhasePlayer.h"

namespace Quest {

class GQuestPlayer : public Phase::GPhasePlayer {
 public:
  BOOST_DESCRIBE_CLASS(GQuestPlayer, (Phase::GPhasePlayer), (), (), ())

 protected:
  const char* TaskGroupName() const override { return "GQuestPlayer"; }
};

}  // namespace Quest
