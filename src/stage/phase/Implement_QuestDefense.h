#pragma once
// A parameter object of the stage phase graph: where the monster of a defence quest step spawns.

#include <boost/describe/class.hpp>

#include "stage/phase/MonsterSpawnParameter.h"

namespace Phase {

class Implement_QuestDefense : public MonsterSpawnParameter {
 public:
  BOOST_DESCRIBE_CLASS(Implement_QuestDefense, (MonsterSpawnParameter), (), (), ())
};

}  // namespace Phase
