#pragma once
// Steps engine frames until a condition holds, for work finished by other
// threads (HTTP workers): a bounded wait of real time, with a short pause
// between frames while the condition does not hold yet.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Engine.h"

namespace testsupport {

// True when the condition held within `timeoutSeconds` of real time.
inline bool StepUntil(engine::Engine& e, const std::function<bool()>& condition, double timeoutSeconds = 10.0,
                      float dt = 1.0f / 30.0f) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    e.Step(dt);
    if (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testsupport
