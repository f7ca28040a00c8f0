#pragma once
// Step numbering of the progress rewards (stage stars, stage entries, training
// stars, arena entries). The server reports how many steps a character has
// received; the step shown next is the one numbered received + 1, but at most
// the number of steps: after the last step is received it stays shown, marked
// finished. Steps are numbered 1 to the step count without gaps.

#include <cstdint>

struct DBC_RewardStep {
  int32_t number = 0;     // the step to show, 1..count; 0 when there are no steps
  bool finished = false;  // every step received
};

DBC_RewardStep DBC_NextRewardStep(int64_t received, int64_t stepCount);
