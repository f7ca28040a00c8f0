/*
 * Instantiates the node-graph templates for QuestGraph in one place, where NodeGraphImpl.h is
 * included, and defines the enum's table from the same list as the enum.
 */
#include "stage/quest/QuestFSMInternal.h"

#include "stage/phase/NodeGraphImpl.h"

template struct NodeGraph::Node<Quest::QuestGraph>;
template struct NodeGraph::State<Quest::QuestGraph>;
template struct NodeGraph::CommentNode<Quest::QuestGraph>;
template class NodeGraph::ComponentUtility<Quest::QuestGraph>;
template class NodeGraph::StateBehaviourBase<Quest::QuestGraph>;
template class NodeGraph::FSMInternal<Quest::QuestGraph>;

namespace Quest {
G_ENUM_TABLE(Quest_Class_Type, G_QUEST_CLASS_TYPE_VALUES)
}  // namespace Quest
