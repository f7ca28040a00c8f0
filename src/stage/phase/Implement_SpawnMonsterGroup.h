#pragma once
// A parameter object of the stage phase graph. The monsters of a group, each placed by its
// own object.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "stage/phase/Implement_SpawnMonsterGroupObject.h"

namespace Phase {

class Implement_SpawnMonsterGroup : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Implement_SpawnMonsterGroupObject>> m_SpawnMonsterList;

  BOOST_DESCRIBE_CLASS(Implement_SpawnMonsterGroup, (), (m_SpawnMonsterList), (), ())
};

}  // namespace Phase
