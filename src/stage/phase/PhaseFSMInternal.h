#pragma once
// The stage phase graph's machine: the node-graph machine (NodeGraph.h) that a
// stage's template "PhaseFSM/" + DBC_Field.SpawnData carries. Only the server
// moves it (PHASE_START_SEQUENCE, through GPhaseFrameMgr); its steps present
// each state and never leave it by themselves.

#include <boost/describe/class.hpp>

#include <string>

#include "stage/phase/PhaseGraph.h"
#include "stage/phase/StateBehaviour.h"

namespace Phase {

class PhaseFSMInternal : public NodeGraph::FSMInternal<PhaseGraph> {
 public:
  // The graph's name (PhaseFSM::FindFSM(name)).
  std::string fsmName;
  // An open-field graph: its spawn steps register no battle-field preload.
  bool OpenField = false;

  BOOST_DESCRIBE_CLASS(PhaseFSMInternal, (NodeGraph::FSMInternal<PhaseGraph>), (fsmName, OpenField), (), ())
};

}  // namespace Phase

extern template struct NodeGraph::State<Phase::PhaseGraph>;
extern template struct NodeGraph::CommentNode<Phase::PhaseGraph>;
extern template class NodeGraph::ComponentUtility<Phase::PhaseGraph>;
extern template class NodeGraph::FSMInternal<Phase::PhaseGraph>;
