#pragma once
// A parameter object of the stage phase graph: where an environment monster spawns.

#include <boost/describe/class.hpp>

#include "stage/phase/MonsterSpawnParameter.h"

namespace Phase {

class Implement_SpawnEnvMonster : public MonsterSpawnParameter {
 public:
  BOOST_DESCRIBE_CLASS(Implement_SpawnEnvMonster, (MonsterSpawnParameter), (), (), ())
};

}  // namespace Phase
