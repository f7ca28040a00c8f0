/*
 * Gives callers the current engine run's counters by reference, for changing in place.
 */
#include "account/GTapjoyIndicatorCounters.h"

#include "engine/Engine.h"

GTapjoyIndicatorCounters& GTapjoyIndicatorCounters::Current() {
  return engine::Engine::CurrentServiceState<GTapjoyIndicatorCounters>();
}
