#pragma once
// The parameter objects of the quest steps: objects of a quest graph's
// template under the graph's object. Their place (and, for an NPC, the yaw of
// their rotation) is where a step puts the dialogue NPC or sends the avatar.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "stage/phase/Implement_CutScene.h"

namespace Quest {

// The NPC of a start-dialogue or hand-in step (a DBC_Npc row).
class Implement_SpawnNpc : public engine::Behaviour {
 public:
  int32_t m_NpcID = 0;

  BOOST_DESCRIBE_CLASS(Implement_SpawnNpc, (), (m_NpcID), (), ())
};

// The walk target of a move step and of the progress step; the radius is not read.
class Implement_MoveToRandomPos : public engine::Behaviour {
 public:
  float m_Radius = 2.0f;

  BOOST_DESCRIBE_CLASS(Implement_MoveToRandomPos, (), (m_Radius), (), ())
};

// The field scene's cut scene of a cut-scene step (the phase graph's kind:
// the first loaded non-cinema cut scene with the id) and its wait.
class Implement_CutScene : public Phase::Implement_CutScene {
 public:
  BOOST_DESCRIBE_CLASS(Implement_CutScene, (Phase::Implement_CutScene), (), (), ())
};

}  // namespace Quest
