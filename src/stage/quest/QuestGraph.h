#pragma once
// The quest graph's flavour of the node-graph machine (stage/phase/NodeGraph.h):
// the field's quest scripts and the battle tutorial's step scripts run on it.
// Its classes live in namespace Quest; the short names below are the Quest
// ones.

#include <cstdint>

#include "core/EnumNames.h"
#include "stage/phase/NodeGraph.h"

namespace Quest {

class QuestFSMInternal;
class StateBehaviour;

// The parameter kind a step's Init stamps; it picks the parameter object that
// the authoring operation makes (QuestFSM::CreateSequenceParameter). 6 to 11
// are the tutorial's steps.
#define G_QUEST_CLASS_TYPE_VALUES(X) \
  X(Common, 0)                       \
  X(StartDialog, 1)                  \
  X(MoveToRandomPos, 2)              \
  X(CutScene, 3)                     \
  X(ProgressMiniScriptUI, 4)         \
  X(CompleteMiniScriptUI, 5)         \
  X(PlayerSpawn, 6)                  \
  X(MoveToLocation, 7)               \
  X(SpawnBoss, 8)                    \
  X(SpawnKavra, 9)                   \
  X(MonsterSpawnGroup, 10)           \
  X(MoveToPositionEffect, 11)
G_ENUM(Quest_Class_Type, int32_t, G_QUEST_CLASS_TYPE_VALUES)

struct QuestGraph {
  using Machine = QuestFSMInternal;
  using Behaviour = StateBehaviour;
  using ClassType = Quest_Class_Type;
  static constexpr const char* kName = "Quest";
};

using Seq_Type = NodeGraph::Seq_Type;
using StateLink = NodeGraph::StateLink;
using Node = NodeGraph::Node<QuestGraph>;
using State = NodeGraph::State<QuestGraph>;
using CommentNode = NodeGraph::CommentNode<QuestGraph>;
using ComponentUtility = NodeGraph::ComponentUtility<QuestGraph>;

}  // namespace Quest
