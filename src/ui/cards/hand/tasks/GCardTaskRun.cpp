/*
 * Lets a task wait for a routine that runs elsewhere: RunOnCardRunner begins it on the card runner
 * and ends only when it has ended.
 */
#include "ui/cards/hand/tasks/GCardTaskRun.h"

#include "core/GFormat.h"
#include "ui/cards/hand/GUICardCoroutine.h"

namespace cardtask {

engine::Routine RunOnCardRunner(engine::Routine routine) {
  const engine::Coroutine running = GUICardCoroutine::Get()->Begin(std::move(routine));
  co_await running;
}

engine::Routine Nothing() { co_return; }

std::string DebugLine(const char* task) { return std::string(task) + GFormat::Format("(), FuncName={0}", 1); }

}  // namespace cardtask
