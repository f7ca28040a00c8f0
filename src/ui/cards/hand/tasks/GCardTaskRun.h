#pragma once
// What every card-hand task does: starts its owner's routine on the card
// routine runner and waits for it to end.

#include <string>

#include "engine/Routine.h"

namespace cardtask {
engine::Routine RunOnCardRunner(engine::Routine routine);
// A routine that ends in its first step.
engine::Routine Nothing();
// "<Task>(), FuncName=1", the tasks' diagnostic line.
std::string DebugLine(const char* task);
}  // namespace cardtask
