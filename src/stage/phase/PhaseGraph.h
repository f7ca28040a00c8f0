#pragma once
// The stage phase graph's flavour of the node-graph machine (NodeGraph.h): its
// classes, and the kinds of parameter object its steps work with.

#include <cstdint>

#include "core/EnumNames.h"
#include "stage/phase/NodeGraph.h"

namespace Phase {

class PhaseFSMInternal;
class StateBehaviour;

// The parameter kind a step's Init stamps; it picks the parameter object that
// the authoring operation makes (PhaseFSM::CreateSequenceParameter).
#define G_PHASE_CLASS_TYPE_VALUES(X) \
  X(Common, 0)                       \
  X(MonsterSpawnGroup, 1)            \
  X(NpcSpawnGroup, 2)                \
  X(MoveToLocation, 3)               \
  X(MoveToRandomPos, 4)              \
  X(PlayerSpawn, 5)                  \
  X(CutScene, 6)                     \
  X(SpawnNpcGroupRadius, 7)          \
  X(SpawnNpcWayPoint, 8)             \
  X(SpawnBoss, 9)                    \
  X(SpawnKavra, 10)                  \
  X(SpawnEnvMonster, 11)             \
  X(SpawnAlliedMonster, 12)          \
  X(Teleport, 13)                    \
  X(QuestGuard, 14)                  \
  X(QuestDefense, 15)                \
  X(QuestDestory, 16)                \
  X(BossResetPos, 17)                \
  X(PlayerResetPos, 18)              \
  X(SpawnPvp, 19)
G_ENUM(Class_Type, int32_t, G_PHASE_CLASS_TYPE_VALUES)

struct PhaseGraph {
  using Machine = PhaseFSMInternal;
  using Behaviour = StateBehaviour;
  using ClassType = Class_Type;
  static constexpr const char* kName = "Phase";
};

using Seq_Type = NodeGraph::Seq_Type;
using StateLink = NodeGraph::StateLink;
using Node = NodeGraph::Node<PhaseGraph>;
using State = NodeGraph::State<PhaseGraph>;
using CommentNode = NodeGraph::CommentNode<PhaseGraph>;
using ComponentUtility = NodeGraph::ComponentUtility<PhaseGraph>;

}  // namespace Phase
