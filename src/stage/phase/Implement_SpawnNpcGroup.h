#pragma once
// A parameter object of the stage phase graph: the NPCs of a group. Its
// position is the group's gathering point (the walk target of the monster
// book's moves); `m_GroupName` is the name NPC rows give as their PositionGroup.

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "stage/phase/Implement_SpawnNpcGroupObject.h"

namespace Phase {

class Implement_SpawnNpcGroup : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Implement_SpawnNpcGroupObject>> m_SpawnNpcList;
  std::string m_GroupName;

  BOOST_DESCRIBE_CLASS(Implement_SpawnNpcGroup, (), (m_SpawnNpcList, m_GroupName), (), ())
};

}  // namespace Phase
