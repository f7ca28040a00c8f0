#pragma once
// The base of every step and command of the stage phase graph: the node-graph
// behaviour (NodeGraph.h) with the phase graph's fields and preload passes.
// The phase frame manager runs the passes over the main step of every state
// while a field loads; a step registers there what the stage will need.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Math.h"
#include "stage/phase/PhaseGraph.h"

namespace Phase {

class StateBehaviour : public NodeGraph::StateBehaviourBase<PhaseGraph> {
 public:
  virtual void PreLoad() {}
  virtual void PreLoadOpenFieldNpcGroup() {}
  virtual void PreLoadCinema() {}

  // The step has an else branch in the exported definitions.
  bool _UseElse = false;
  // Not stored; nothing in the client sets or reads it.
  bool _SimulationElse = false;

  BOOST_DESCRIBE_CLASS(StateBehaviour, (NodeGraph::StateBehaviourBase<PhaseGraph>), (_UseElse), (), ())

 protected:
  // Whether the step's machine belongs to the open field (false without one).
  bool InOpenFieldGraph();
  // The preload of one spawned monster: queued for the battle field's preload
  // unless the graph is an open-field one, and recorded as a spawn location.
  void PreLoadSpawnedMonster(int32_t monsterId, const engine::Vector3& position);
};

}  // namespace Phase

extern template class NodeGraph::StateBehaviourBase<Phase::PhaseGraph>;
