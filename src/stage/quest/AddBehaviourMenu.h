#pragma once
// The marks the graph editor reads from the quest steps (the phase graph's
// kinds, stage/phase/AddBehaviourMenu.h); the game reads none of them.

#include "stage/phase/AddBehaviourMenu.h"

namespace Quest {

using Phase::AddBehaviourMenu;
using Phase::BehaviourHelp;
using Phase::BehaviourTitle;
using Phase::BuiltInBehaviour;
using Phase::FixedImmediateTransition;
using Phase::HideBehaviour;

}  // namespace Quest
