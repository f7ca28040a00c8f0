#pragma once
// The base of every step of the quest graph and of the tutorial's step
// graphs: the node-graph behaviour with the quest step a state stands for,
// the tutorial step it plays, the loading hooks the tutorial runs, the
// carry-on action and the timer routine.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Routine.h"
#include "masterdata/types/Type_QuestStep.h"
#include "stage/quest/QuestGraph.h"

namespace Quest {

class StateBehaviour : public NodeGraph::StateBehaviourBase<QuestGraph> {
 public:
  // The tutorial's loading passes over the main step of every state.
  virtual void PreLoad() {}
  virtual void PreLoadCard() {}
  virtual void PreLoadCinema() {}
  // The player asks to carry on with the quest (GQuestFrameMgr::OnStateExec).
  virtual void OnExec() {}
  // Waits `duration` seconds of scaled time, then moves at once to
  // GetNextStateID() through the behaviour's own transition (nothing once its
  // state was left, or for an id that names no state), then one frame more.
  virtual engine::Routine Next(float duration);

  // The quest step this state stands for (None on every step but the three
  // entry steps); the tutorial step it plays (0 on quest steps).
  Type_QuestStep _QuestStep = Type_QuestStep::None;
  int32_t _TutoralStepID = 0;

  BOOST_DESCRIBE_CLASS(StateBehaviour, (NodeGraph::StateBehaviourBase<QuestGraph>), (_QuestStep, _TutoralStepID),
                       (), ())
};

}  // namespace Quest

extern template class NodeGraph::StateBehaviourBase<Quest::QuestGraph>;
