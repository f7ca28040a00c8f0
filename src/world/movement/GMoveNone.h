#pragma once
// Move state None: the object stands. Entered from another state it makes the
// unit stand (OnMoveStop). While the stick is held in None (after a server
// stop ended a joystick move, or a click move arrived) its joystick entry
// re-enters MoveJoystick as soon as the way ahead is free: no wall within one
// unit at chest height and 0.8 of walkable mesh ahead.

#include "engine/Camera.h"
#include "engine/Object.h"
#include "world/movement/GJoystickSteer.h"
#include "world/movement/GMoveState.h"

class GMoveNone : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void JoystickForceUpdate(GObject* unit, const engine::Vector2& move) override;

 private:
  int m_CollisionLayer = 0;
  engine::Ref<engine::Camera> m_Camera;
  GJoystickSteer m_Steer;
};
