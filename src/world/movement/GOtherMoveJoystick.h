#pragma once
// Move state OtherMoveJoystick: another player's stick move replayed from the
// server. The unit is put at the message's position, turns toward the stick
// direction and moves along it each frame at the controller's speed, unless
// a wall lies within one unit ahead at 1.7 height (it then waits in place);
// it ends in None once the unit may not move.

#include "world/movement/GMoveState.h"

class GOtherMoveJoystick : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void Update(GObject* unit) override;
  void OnEnd(GObject* unit) override;

  bool IsMoveable(GObject* unit, const engine::Vector3& move) const;

 private:
  engine::Vector3 m_MoveDirection;
  int m_CollisionLayer = 0;
};
