#pragma once
// The running counters of the analytics events, kept per engine run (each run
// starts as a process would): the quest-funnel number, 9 at the start, and the
// number of open-field start events sent.

#include <cstdint>

struct GTapjoyIndicatorCounters {
  int32_t questHead = 9;
  int32_t startOpenIndex = 0;

  static GTapjoyIndicatorCounters& Current();
};
