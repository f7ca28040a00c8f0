#pragma once
// Move state Stop: the unit stops at a server position. It ends at once (to
// None, which makes the unit stand; its end calls the move's callback with
// true), then puts the unit on the ground under the stop position when it
// stands more than 1.5 away from it.

#include "world/movement/GMoveState.h"

class GStop : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void OnEnd(GObject* unit) override;
  void FixupPosition(GObject* unit, const engine::Vector3& pos);
};
