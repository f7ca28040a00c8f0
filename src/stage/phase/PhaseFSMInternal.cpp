/*
 * Instantiates the node-graph templates for the phase flavour, so that files seeing the matching
 * extern declarations link to these bodies, and expands the tables of the two enums from their
 * value lists.
 */
#include "stage/phase/PhaseFSMInternal.h"

#include "stage/phase/NodeGraphImpl.h"

template struct NodeGraph::Node<Phase::PhaseGraph>;
template struct NodeGraph::State<Phase::PhaseGraph>;
template struct NodeGraph::CommentNode<Phase::PhaseGraph>;
template class NodeGraph::ComponentUtility<Phase::PhaseGraph>;
template class NodeGraph::StateBehaviourBase<Phase::PhaseGraph>;
template class NodeGraph::FSMInternal<Phase::PhaseGraph>;

namespace NodeGraph {
G_ENUM_TABLE(Seq_Type, G_NODEGRAPH_SEQ_TYPE_VALUES)
}  // namespace NodeGraph

namespace Phase {
G_ENUM_TABLE(Class_Type, G_PHASE_CLASS_TYPE_VALUES)
}  // namespace Phase
