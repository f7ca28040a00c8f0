#pragma once
// Steps engine frames until a condition holds, for work finished by other
// threads (HTTP workers, socket readers): a bounded wait of real time. Between
// frames it waits for the next piece of work queued for the main thread, never
// by sleeping.
//
// StepUntil's frames carry game time (1/30 s each by default), as many as the
// other thread's work takes: right for a test that needs the game to run while
// it waits. A test that times a wait of the client's in game time (an answer's
// time-out, a count-down) waits for another thread with StepStillUntil, whose
// frames carry none: the client handles what arrives, but its clock stands, so
// that the game time between two of the test's steps is what the test steps.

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

// The same with frames of no time: each frame runs whole (posted work, socket
// reads on the main thread, Update, routines, tweens), but Time::time, the
// unscaled and the real time since start stay where they are, as under a time
// scale of 0, and no fixed physics step runs. What waits for time (a timer, a
// routine waiting for seconds, a tween's progress) does not move; what the
// arrived work brings about happens in the frame that handles it.
inline bool StepStillUntil(engine::Engine& e, const std::function<bool()>& condition, double timeoutSeconds = 10.0) {
  return StepUntil(e, condition, timeoutSeconds, 0.0f);
}

}  // namespace testsupport
