#include "stage/StageComponentTypes.h"

#include "stage/phase/NodeGraphRegistration.h"
#include "stage/phase/PhaseFSM.h"

void RegisterStageComponentTypes() {
  using Phase::PhaseGraph;
  engine::RegisterComponent<Phase::PhaseFSMInternal>("PhaseFSMInternal");
  engine::RegisterComponent<Phase::PhaseFSM>("PhaseFSM").Base("PhaseFSMInternal");
  // The quest graph has a StateBehaviour too: the namespace tells them apart.
  NodeGraph::RegisterBehaviour<PhaseGraph, Phase::StateBehaviour>("Phase.StateBehaviour");
}
