#pragma once
// Move state Move: the straight walk of a unit to a destination the server
// sent (the local player's click move ends here too). The walk runs 6 %
// faster than the unit's speed and ends without a final jump; the local
// avatar is first put on the server's position when it stands more than 2
// away from it. Its end calls the move's callback with true.

#include "world/movement/GMoveState.h"

class GMove : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void Update(GObject* unit) override;
  void OnEnd(GObject* unit) override;

 private:
  engine::Vector3 m_Destination;
};
