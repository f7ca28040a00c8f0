#pragma once
// Move state ForceStop: a stop that puts the unit exactly on the given point
// when it stands more than 1 unit from it (no ground fix), and returns the
// controller to None at once. It starts no stand motion of its own beyond
// None's.

#include "world/movement/GMoveState.h"

class GForceStop : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
};
