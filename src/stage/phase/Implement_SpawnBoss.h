#pragma once
// A parameter object of the stage phase graph: where the stage's boss spawns.

#include <boost/describe/class.hpp>

#include "stage/phase/MonsterSpawnParameter.h"

namespace Phase {

class Implement_SpawnBoss : public MonsterSpawnParameter {
 public:
  BOOST_DESCRIBE_CLASS(Implement_SpawnBoss, (MonsterSpawnParameter), (), (), ())
};

}  // namespace Phase
