#pragma once
// A parameter object of the stage phase graph: where an allied monster spawns.

#include <boost/describe/class.hpp>

#include "stage/phase/MonsterSpawnParameter.h"

namespace Phase {

class Implement_SpawnAlliedMonster : public MonsterSpawnParameter {
 public:
  BOOST_DESCRIBE_CLASS(Implement_SpawnAlliedMonster, (MonsterSpawnParameter), (), (), ())
};

}  // namespace Phase
