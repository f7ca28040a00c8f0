#pragma once
// Steps engine frames until a condition holds, for work finished by other
// threads (HTTP workers, socket readers): a bounded wait of real time. Between
// frames it waits for the next piece of work queued for the main thread, never
// by sleeping.

#include <chrono>
#include <functional>

#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"

namespace testsupport {

// True when the condition held within `timeoutSeconds` of real time.
inline bool StepUntil(engine::Engine& e, const std::function<bool()>& condition, double timeoutSeconds = 10.0,
                      float dt = 1.0f / 30.0f) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    e.Step(dt);
    if (!condition()) e.mainThreadQueue()->WaitForWork(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace testsupport
