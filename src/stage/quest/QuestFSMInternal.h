#pragma once
// The quest graph's machine: the node-graph machine (stage/phase/NodeGraph.h)
// that a field's template "QuestFSM/" + DBC_Field.QuestFSMData carries, one
// component per quest, and that the battle tutorial's template carries with
// `_Tutorial` set. It starts without entering a state: GQuestFrameMgr enters
// the state of the quest's step, the tutorial its start state.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "stage/quest/QuestGraph.h"
#include "stage/quest/StateBehaviour.h"

namespace Quest {

class QuestFSMInternal : public NodeGraph::FSMInternal<QuestGraph> {
 public:
  // Forgets the current state without ending it: its behaviours keep running
  // and are not ended by the next transition.
  void ResetCurrentState() { _CurrentState.reset(); }

  // The quest this graph scripts (a DBC_Quest row; 0 for none).
  int32_t _QuestID = 0;
  // The battle tutorial's graph.
  bool _Tutorial = false;

  BOOST_DESCRIBE_CLASS(QuestFSMInternal, (NodeGraph::FSMInternal<QuestGraph>), (_QuestID, _Tutorial), (), ())
};

}  // namespace Quest

extern template struct NodeGraph::State<Quest::QuestGraph>;
extern template struct NodeGraph::CommentNode<Quest::QuestGraph>;
extern template class NodeGraph::ComponentUtility<Quest::QuestGraph>;
extern template class NodeGraph::FSMInternal<Quest::QuestGraph>;
